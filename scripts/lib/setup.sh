# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds.
# Sourced, not run.

PLIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building and running the program need: the compiler and CMake, Qt with its Wayland
# plugin, the XCB, fontconfig and Wayland client headers, and the fonts the layouts are drawn
# with.
PLIX_BUILD_PACKAGES=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-wayland libxcb1-dev libfontconfig-dev libwayland-dev
    fonts-liberation fontconfig
)
# What the tests and benchmarks add: an X server, input, clipboard and screenshot tools, the
# desktop themes and fonts the tests reproduce users' desktops with, headless Wayland compositors
# with their own input, clipboard and screenshot tools, the desktop portal a wlroots desktop picks
# colors with (its wlroots and GTK backends, PipeWire), the package checkers, and the fonts of a
# desktop with many, which the start-up benchmark starts the program among (not Liberation 2,
# which would take Arial's place from the Liberation the windows and the resources are drawn in),
# and util-linux's unshare with mount, which a full-disk case mounts a small tmpfs with in a mount
# namespace of its own.
PLIX_TEST_PACKAGES=(
    dpkg-dev file libx11-dev util-linux mount
    qt6ct qt6-gtk-platformtheme fonts-dejavu-core
    xvfb xauth x11-utils x11-apps xdotool xclip imagemagick dbus at-spi2-core
    sway weston wtype wl-clipboard grim
    xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk pipewire
    desktop-file-utils appstream lintian devscripts patchelf git python3-fonttools
    fonts-noto-core fonts-noto-ui-core fonts-noto-mono fonts-noto-cjk fonts-noto-color-emoji
    fonts-dejavu fonts-cantarell fonts-urw-base35
)
PLIX_PACKAGES=("${PLIX_BUILD_PACKAGES[@]}" "${PLIX_TEST_PACKAGES[@]}")

# plix_install_missing [PACKAGE...]: the packages named, or else all of the above.
plix_install_missing() {
    local missing=() pkg wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${PLIX_PACKAGES[@]}")
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        # A common install has a root password and no sudo: say what is missing and how to get
        # it, rather than fail on a command that is not there.
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}; install them as root (apt-get install ${missing[*]}) or run $(basename "$0") as root." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# plix_build PRESET [TARGET...]: configure and build the given CMake preset (all of it, or only
# the targets named).
plix_build() {
    local preset=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake -S "$PLIX_ROOT" --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}
