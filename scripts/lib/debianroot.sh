# Runs the project's own test command in a clean Debian root, as a newcomer on that release
# would: a minbase root made with mmdebstrap, the committed project cloned in, scripts/test run
# there. Sourced by scripts/test, not run.
#
# The base root is kept as a tarball between runs on the same machine and made anew when it is
# missing or older than a week; every run unpacks it into a fresh folder that is removed again,
# with everything mounted into it, on every way out.

plix_debian_codename() {
    case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) echo "unknown Debian release '$1' (12 or 13)" >&2; return 1 ;;
    esac
}

plix_debian_base() {
    local release=$1 codename cache base
    codename=$(plix_debian_codename "$release") || return 1
    cache=${PLIX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/plix-body}
    base="$cache/debian-$release-minbase.tar"
    mkdir -p "$cache"
    if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +6 2>/dev/null)" ]; then
        echo "Making a Debian $release ($codename) base root in $base" >&2
        # No mirror is named: mmdebstrap takes Debian's default one.
        mmdebstrap --quiet --format=tar --variant=minbase --include=ca-certificates,git \
            "$codename" "$base.new" >&2 || { rm -f "$base.new"; return 1; }
        mv "$base.new" "$base"
    fi
    echo "$base"
}

# plix_test_in_debian RELEASE: the whole suite in a clean root of that release.
plix_test_in_debian() {
    local release=$1 base root status
    [ "$(id -u)" -eq 0 ] || { echo "a Debian root needs root: run it with sudo" >&2; return 1; }
    base=$(plix_debian_base "$release") || return 1
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/plix-debian-$release.XXXXXX")
    # The root's mounts must never outlive the run, whatever ends it.
    # shellcheck disable=SC2064
    trap "plix_debian_cleanup '$root'" EXIT
    trap 'exit 130' INT TERM
    tar -xf "$base" -C "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    # Only what is committed: the clone is what a newcomer gets.
    git clone --quiet --no-local "$PLIX_ROOT" "$root/root/plix-body"
    set +e
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${CI:+CI="$CI"} PLIX_INSTALL_TEST=1 bash -c 'cd /root/plix-body && scripts/test'
    status=$?
    set -e
    return $status
}

plix_debian_cleanup() {
    local root=$1
    [ -d "$root" ] || return 0
    # Whatever the suite left running in the root goes first, or its mounts stay busy.
    local pid
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
    done
    for mount in tmp dev proc; do
        if mountpoint -q "$root/$mount"; then
            umount -R "$root/$mount" 2>/dev/null || umount -R -l "$root/$mount"
        fi
    done
    # Nothing of the host may be reached through the root when it is removed.
    if ! grep -q " $root/" /proc/self/mounts; then
        rm -rf --one-file-system "$root"
    else
        echo "left $root in place: something is still mounted under it" >&2
    fi
}
