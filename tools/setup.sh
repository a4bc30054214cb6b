# Shared set-up of ./run and ./test: installs the missing packages of packages.txt.
# Sourced, not run.

tipoff_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tipoff_missing_packages() {
  local pkg
  grep -Ev '^\s*(#|$)' "$tipoff_root/packages.txt" | while read -r pkg; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

tipoff_install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This set-up knows Debian only. Install these packages by their local names:" >&2
    grep -Ev '^\s*(#|$)' "$tipoff_root/packages.txt" | sed 's/^/  /' >&2
    return 1
  fi
  local missing
  missing=$(tipoff_missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  echo "Installing: $missing" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >&2 || return 1
}

# tipoff_build PRESET [TARGET...]: configures and builds the preset, only the targets named.
tipoff_build() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" ${1:+--target "$@"}
}
