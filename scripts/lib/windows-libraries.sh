# Shared by the scripts that build the Windows libraries Debian ships no mingw build of (Qt, libjpeg) and by those
# that use them. Source it; it defines where the builds are kept and how Debian's sources are fetched.

# The builds live outside the checkout, one folder per library, version and processor, and are reused while present.
# MORVEX_WINDOWS_CACHE moves them.
windows_cache=${MORVEX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvex-windows}
windows_triplet=x86_64-w64-mingw32
qt_version=6.4.2
qt_prefix=$windows_cache/qt-$qt_version-$windows_triplet
jpeg_prefix=$windows_cache/libjpeg-turbo-$windows_triplet

# A build is complete once this file is written, last; a build stopped halfway is redone.
windows_build_complete() { [ -f "$1/.complete" ]; }

# fetch_debian_source PACKAGE VERSION FOLDER
# Downloads Debian's source package PACKAGE (at VERSION, or the archive's own when it no longer holds that one) from
# the archives this machine's apt already uses, and unpacks it into FOLDER with Debian's patches applied. The machine's
# apt configuration is left alone: apt reads a private sources list of deb-src twins of the machine's entries, and
# keeps its package lists in a private folder. Prints the unpacked source folder.
fetch_debian_source() {
  local package=$1 version=$2 folder=$3
  local apt_dir=$folder/apt
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
  local list=$apt_dir/sources.list
  : >"$list"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
  "${apt[@]}" update >&2
  (
    cd "$folder"
    if ! "${apt[@]}" source "$package=$version" >&2; then
      echo "Debian's archive no longer holds $package $version; taking the version it has" >&2
      "${apt[@]}" source "$package" >&2
    fi
  )
  find "$folder" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | sort | tail -n 1
}

# windows_cmake_options: sets the array windows_options to the CMake options of a 64-bit Windows build of this
# project: the toolchain, the cached libraries that are present, and Debian's Qt tools for the code Qt generates.
windows_cmake_options() {
  local prefixes=()
  windows_build_complete "$qt_prefix" && prefixes+=("$qt_prefix")
  windows_build_complete "$jpeg_prefix" && prefixes+=("$jpeg_prefix")
  local joined
  joined=$(IFS=';'; echo "${prefixes[*]:-}")
  windows_options=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
                   -DMORVEX_WINDOWS_PREFIXES="$joined"
                   -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
  # Said either way, so that a build folder follows a library built after it was first configured.
  local gui=OFF no_jpeg=ON
  windows_build_complete "$qt_prefix" && gui=ON
  windows_build_complete "$jpeg_prefix" && no_jpeg=OFF
  windows_options+=(-DMORVEX_GUI=$gui -DCMAKE_DISABLE_FIND_PACKAGE_JPEG=$no_jpeg)
}
