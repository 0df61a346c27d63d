# Sourced by the other scripts: goes to the top of the checkout and knows what to install.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scene_packages=(g++ cmake ninja-build libjpeg62-turbo-dev)
build_packages=("${scene_packages[@]}" qt6-base-dev qt6-svg-dev fonts-liberation2 fonts-urw-base35)
desktop_packages=(xvfb x11-utils dbus-daemon openbox fonts-dejavu-core)
bench_packages=(libxcb1-dev libxcb-xtest0-dev)

# Installs those of the named Debian packages that are missing.
need() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query --show --showformat='<${db:Status-Status}>' "$package" 2>/dev/null) == *'<installed>'* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source need not stop us: if it matters, the installation says so.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Builds a preset of CMakePresets.json; further arguments go to the build.
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$@"
}

configure_scenes() {
    cmake -S tools/scenes -B build/scenes -G Ninja --log-level=WARNING
}
