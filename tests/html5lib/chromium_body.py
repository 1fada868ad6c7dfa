#!/usr/bin/env python3
"""Holds the reader's answers for pages with placed body tags against headless Chromium.

    compare_body --place SUITE > pages.jsonl
    chromium_body.py pages.jsonl [--chromium /usr/bin/chromium]

Each page is loaded as a data: URL in one headless Chromium driven over --remote-debugging-pipe;
the attributes of document.body (when it is a body, not a frameset) are compared with the
reader's. Prints each page that differs and the counts. Never run by CTest.
"""
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile

ATTRIBUTES = """(() => {
  const b = document.body;
  if (!b || b.localName !== 'body') return [];
  return Array.from(b.attributes, a => [a.name, a.value]);
})()"""


class Pipe:
    def __init__(self, chromium, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        args = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--user-data-dir=" + profile,
                "--remote-debugging-pipe", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(
            args, pass_fds=(3, 4), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=lambda: (os.dup2(to_browser_r, 3), os.dup2(from_browser_w, 4)))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(reply["error"])
                return reply["result"]

    def read(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def close(self):
        self.process.terminate()
        self.process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pages")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as profile:
        pipe = Pipe(options.chromium, profile)
        try:
            target = pipe.send("Target.createTarget", {"url": "about:blank"})["targetId"]
            session = pipe.send("Target.attachToTarget",
                                {"targetId": target, "flatten": True})["sessionId"]
            compared = with_attributes = agree = 0
            for line in open(options.pages, encoding="utf-8"):
                row = json.loads(line)
                url = "data:text/html;charset=utf-8;base64," + base64.b64encode(
                    row["page"].encode("utf-8", "surrogatepass")).decode()
                pipe.send("Page.navigate", {"url": url}, session)
                result = pipe.send("Runtime.evaluate", {
                    "expression": "new Promise(r => document.readyState === 'complete' ? r() :"
                                  " addEventListener('load', () => r()))"
                                  ".then(() => " + ATTRIBUTES + ")",
                    "awaitPromise": True, "returnByValue": True}, session)
                browser = sorted(map(tuple, result["result"].get("value", [])))
                reader = sorted(map(tuple, row["reader"]))
                compared += 1
                with_attributes += bool(browser)
                if browser == reader:
                    agree += 1
                else:
                    print(row["case"], json.dumps(row["page"]))
                    print("  chromium:", browser)
                    print("  reader:  ", reader)
        finally:
            pipe.close()
    print(f"pages compared: {compared}; with body attributes in Chromium: {with_attributes}; "
          f"agree: {agree}")
    return 0 if agree == compared else 1


if __name__ == "__main__":
    sys.exit(main())
