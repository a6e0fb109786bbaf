# Sourced by the scripts that build the protocol layer alone, with another compiler than the game's.

# The layer and what it needs of base. MD5 is left out, since it would need OpenSSL for the other target.
protocol_sources() {
    find src/base src/net/protocol -name '*.cpp' ! -name md5.cpp | sort
}

# compile_into FOLDER COMPILER [FLAG...] < sources: one object for each source, side by side.
compile_into() {
    local folder=$1
    shift
    rm -rf "$folder"
    mkdir -p "$folder"
    while read -r source; do
        printf '%s\n' "$source" -o "$folder/${source//\//_}.o"
    done | CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 xargs -d '\n' -n 3 -P "${JOBS:-$(nproc)}" \
        $(command -v ccache) "$@" -std=c++20 -Isrc -c
}
