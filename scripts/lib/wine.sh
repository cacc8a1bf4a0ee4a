# Shared by the scripts that run Windows programs under Wine. Source it, then start_wine PREFIX-FOLDER; stop_wine.

# A Wine prefix of our own, Russian like the program's users' Windows (code page 1251), with no Mono or Gecko to
# offer. The server and the services start here, with their output away from the caller: a Wine started by a test
# could otherwise hold a pipe of the caller's open after the test ends.
start_wine() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 </dev/null
  wineboot --init >/dev/null 2>&1 </dev/null
}

stop_wine() { wineserver -k >/dev/null 2>&1 || true; }
