#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and freetype for WebAssembly from Debian's source
# packages and prints the folder they are installed in. The sources come through an apt
# configuration of our own under the cache folder, so the machine's apt set-up is left alone; the
# built libraries are kept under the cache folder, keyed by the source versions, the compiler and
# the build flags, so only the first build pays for SDL's long configure.
set -euo pipefail
cache=${FROSTCUP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frostcup-web}
jobs=${FROSTCUP_WEB_JOBS:-$(nproc)}
# The page makes its pictures on worker threads, which share its memory: every library is built
# for that, or the game could not link with threads.
flags="-pthread"
packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype)
mkdir -p "$cache/apt/lists/partial" "$cache/apt/archives/partial" "$cache/apt/parts" "$cache/apt/prefs"
cat > "$cache/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_private=(-o Dir::Etc::SourceList="$cache/apt/sources.list" -o Dir::Etc::SourceParts="$cache/apt/parts"
             -o Dir::Etc::PreferencesParts="$cache/apt/prefs" -o Dir::State::Lists="$cache/apt/lists"
             -o Dir::Cache="$cache/apt" -o Dir::Cache::Archives="$cache/apt/archives"
             -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="" -o APT::Sandbox::User=root)
if ! ls "$cache/apt/lists/"*Sources* > /dev/null 2>&1; then
  echo "web libs: reading Debian's source lists" >&2
  apt-get "${apt_private[@]}" update -qq >&2
fi
versions=""
for p in "${packages[@]}"; do
  v=$(apt-cache "${apt_private[@]}" showsrc "$p" | awk '/^Package:/{pkg=$2} /^Version:/{print pkg"="$2; exit}')
  [ -n "$v" ] || { echo "web libs: no source package for $p in $cache/apt/sources.list" >&2; exit 1; }
  versions+="$v "
done
# The key: the sources' versions, the compiler and every build flag of this file.
key=$( (echo "$versions"; emcc --version | sed -n 1p; echo "$flags"; grep -oE -- '-D[A-Za-z0-9_]+=[A-Za-z0-9_]+' "$0") | sha256sum | cut -c1-16)
prefix="$cache/libs-$key"
if [ -f "$prefix/.done" ]; then echo "$prefix"; exit 0; fi

start=$(date +%s)
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
(cd "$work/src" && apt-get "${apt_private[@]}" source -qq ${versions} >&2)
src_of() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

build() {  # build NAME SOURCE_DIR cmake-options...
  local name=$1 dir=$2; shift 2
  local log="$work/$name.log"
  if ! { emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
           -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" &&
         cmake --build "$work/build-$name" -j "$jobs" && cmake --install "$work/build-$name"; } > "$log" 2>&1; then
    echo "web libs: $name failed to build, see $log" >&2; tail -30 "$log" >&2; return 1
  fi
  echo "web libs: $name built ($(($(date +%s) - start)) s)" >&2
}

together() {  # waits for every build started since the last call; fails when any failed
  local failed=0 pid
  for pid in $(jobs -p); do wait "$pid" || failed=1; done
  return $failed
}

# SDL on the web leaves threads off unless asked; the game's threads call into it.
build sdl2 "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=ON -DSDL_PTHREADS=ON -DSDL_ATOMIC=ON \
  -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON &
build freetype "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
together
# The game reads SVG and PNG pictures (stb inside SDL2_image), WAV sounds and one TrueType font.
build sdl2_image "$(src_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
build sdl2_mixer "$(src_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF &
build sdl2_ttf "$(src_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF &
together
echo "$versions" > "$prefix/VERSIONS"
echo "web libs: all built in $(($(date +%s) - start)) s" >&2
touch "$prefix/.done"
rm -rf "$work"
echo "$prefix"
