# Shared by scripts/play, scripts/test and scripts/bench: installs what is missing
# from scripts/packages.txt and knows where things are.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quillomar-ccache}"

quillomar_sudo() {
    if [[ $(id -u) -ne 0 ]]; then sudo "$@"; else "$@"; fi
}

# quillomar_install_packages [LIST...]: the packages of each list (by default
# scripts/packages.txt) that are not installed yet.
quillomar_install_packages() {
    local missing=() list
    (($#)) || set -- "$ROOT/scripts/packages.txt"
    for list in "$@"; do
        while read -r pkg; do
            [[ -z "$pkg" || "$pkg" == \#* ]] && continue
            dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
        done < "$list"
    done
    if ((${#missing[@]})); then
        echo "Installing missing packages: ${missing[*]}"
        quillomar_sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive quillomar_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# A deb-src line for each Debian suite the machine installs from, so that the
# browser build can fetch the sources of the libraries it compiles.
quillomar_deb_src() {
    if grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*; then return; fi
    local out=/etc/apt/sources.list.d/quillomar-deb-src
    echo "Adding deb-src lines for Debian's source packages ($out.*)"
    local debian=()
    mapfile -t debian < <(grep -lsE '^URIs:.*debian' /etc/apt/sources.list.d/*.sources)
    if ((${#debian[@]})); then
        sed -n '/^Types:/s/^Types:.*/Types: deb-src/;p' "${debian[@]}" | quillomar_sudo tee "$out.sources" >/dev/null
    fi
    if grep -qsE '^deb .*debian' /etc/apt/sources.list; then
        sed -n '/debian/s/^deb /deb-src /p' /etc/apt/sources.list | quillomar_sudo tee "$out.list" >/dev/null
    fi
    quillomar_sudo apt-get update -qq
}

# Everything the browser build needs: its packages, the Node package that
# drives the browser in the tests, and the libraries compiled for WebAssembly.
quillomar_web_setup() {
    quillomar_install_packages "$ROOT/scripts/packages.txt" "$ROOT/scripts/packages-web.txt"
    # Debian's node comes without npm, which is a package of its own; a node
    # from elsewhere may bring its own npm and refuse Debian's.
    if ! command -v npm >/dev/null; then
        DEBIAN_FRONTEND=noninteractive quillomar_sudo apt-get install -y -qq --no-install-recommends npm
    fi
    if [[ ! -d "$ROOT/tests/web/node_modules/playwright-core" ]]; then
        (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
    fi
    "$ROOT/scripts/wasm-libs"
}

# The browser build (the web preset): build/web/quillomar.html with its .js,
# .wasm and content. At most four compilers on a shared machine, all of them
# in CI.
quillomar_build_web() {
    local jobs
    jobs=$(quillomar_jobs)
    [[ "${CI:-}" != "true" ]] && ((jobs > 4)) && jobs=4
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$jobs"
}

# How many compilers to run: QUILLOMAR_JOBS if set, else all cores but one.
quillomar_jobs() {
    local n
    if [[ -n "${QUILLOMAR_JOBS:-}" ]]; then
        echo "$QUILLOMAR_JOBS"
        return
    fi
    n=$(nproc)
    echo $((n > 2 ? n - 1 : 1))
}
