# Shared by the scripts that run Windows programs under Wine. Source it, then start_wine PREFIX-FOLDER; stop_wine.

# start_wine PREFIX-FOLDER [LOCALE]: a Wine prefix of our own, with no Mono or Gecko to offer. Its Windows code page
# follows LOCALE: ru_RU.UTF-8 (the default) gives 1251 as on a Russian Windows, en_US.UTF-8 or de_DE.UTF-8 1252 as
# on most of the others, ja_JP.UTF-8 932. The server and the services start here, with their output away from the
# caller: a Wine started by a test could otherwise hold a pipe of the caller's open after the test ends.
start_wine() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  local locale=${2:-ru_RU.UTF-8}
  export LC_ALL=$locale LANG=$locale
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 </dev/null
  wineboot --init >/dev/null 2>&1 </dev/null
}

stop_wine() { wineserver -k >/dev/null 2>&1 || true; }

# A virtual display for Windows programs that show real windows; sets DISPLAY. Large enough for the main window
# maximised at 1280 x 846.
start_virtual_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  virtual_display_pid=$!
  local tries=0
  while [ ! -s "$number_file" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  export DISPLAY=":$(cat "$number_file")"
  rm -f "$number_file"
}

stop_virtual_display() { [ -n "${virtual_display_pid:-}" ] && kill "$virtual_display_pid" 2>/dev/null || true; }
