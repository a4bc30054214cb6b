#!/usr/bin/env bash
# Fetches Debian's source packages of the JSON and property-list libraries (cJSON, pugixml),
# the very versions installed, unpacked with Debian's patches, into DIR: tools/fuzz_sources.sh
# DIR. The fuzz preset builds them from there with its own instrumentation, so that the
# fuzzers see inside them. The system's own package sources are read, with "deb-src" for
# "deb", into a private apt state in DIR: the system's settings stay as they are. Fails when
# the archive cannot be reached or the libraries are not installed.
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
[ -f "$dir/.fetched" ] && exit 0
state="$dir/apt"
mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/sources.list.d"
shopt -s nullglob
for file in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$state/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] && sed -nE 's/^deb (.*)/deb-src \1/p' "$file" >>"$state/sources.list"
done
touch "$state/sources.list"
apt() {
  apt-get -qq -o Dir::Etc::SourceList="$state/sources.list" \
    -o Dir::Etc::SourceParts="$state/sources.list.d" -o Dir::State::Lists="$state/lists" \
    -o Dir::Cache="$state/cache" -o APT::Sandbox::User=root "$@"
}
apt update
wanted=()
for library in libcjson1 libpugixml1v5; do
  wanted+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$library")")
done
(cd "$dir" && apt source "${wanted[@]}" >/dev/null)
touch "$dir/.fetched"
