#!/usr/bin/env bash
# Makes the Debian package of a build folder and checks it the way a user meets it: its
# control data and dependencies, what it installs where, the desktop entry and the AppStream
# data, and the program started under Xvfb from the unpacked package through its desktop entry.
#
# The command line of the installed command is run as a user runs it in a terminal: from a
# folder of the user's, without a display.
#
#   package_test.sh BUILD SOURCE WORK PICTURE_CHECK BELL_WATCH VERSION MAIN_WINDOW WALKTHROUGH SANITIZE
#
# MAIN_WINDOW 1: the program must show its main window and must not beep while its data folder
# is complete. WALKTHROUGH 1: the program loads the walkthrough pictures at start, so without
# its res folder it must beep and still show its main window. A beep is the X bell, counted by
# BELL_WATCH on the test's own X server.
set -uo pipefail

readonly main_size="742x538"
readonly window_wait=60

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Listens to the X bell, writing to the file $1.
start_bell_watch() {
  "$bell_watch" >"$1" &
  watch=$!
  until grep -q '^ready$' "$1" 2>/dev/null; do
    if ! kill -0 "$watch" 2>/dev/null; then
      fail "the bell watch did not start"
      beeps=0
      return 1
    fi
    sleep 0.05
  done
}

# Stops listening and leaves the number of bells heard in `beeps`.
stop_bell_watch() {
  sleep 0.2
  kill "$watch"
  wait "$watch" 2>/dev/null
  beeps=$(grep -c '^bell$' "$1")
}

# Starts the program as the desktop entry does, from /, and watches it under the X server of
# DISPLAY. Leaves the number of beeps heard in `beeps`.
run_program() {
  local root="$1" log="$2" main_window="$3"
  local exec_line words pid deadline shown="" rc
  start_bell_watch "$log.bells" || return
  exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/velor.desktop")
  read -r -a words <<<"${exec_line//%[a-zA-Z]/}"
  (cd / && PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="velor.startup.debug=true" \
     exec "${words[@]}" >/dev/null 2>"$log") &
  pid=$!
  deadline=$((SECONDS + window_wait))
  while ((SECONDS < deadline)) && kill -0 "$pid" 2>/dev/null; do
    for id in $(xdotool search --onlyvisible --name '^VELOR$' 2>/dev/null); do
      if grep -q "Geometry: $main_size\$" <(xdotool getwindowgeometry "$id" 2>/dev/null); then
        shown="$id"
      fi
    done
    [[ -n "$shown" ]] && break
    sleep 0.2
  done
  if [[ -n "$shown" ]]; then
    # Past the opening timer: the splash is gone and the recitation folder was looked at.
    # tail follows the log as it grows and ends with the program; the timeout only bounds a failure.
    grep -q -m1 'splash-hidden' < <(timeout "$window_wait" tail -n +1 -f --pid="$pid" "$log") || true
    grep -q 'splash-hidden' "$log" || fail "the splash was not hidden within ${window_wait}s ($log)"
    # Sound goes through Qt's audio output alone: no media framework is loaded.
    if grep -qi -e gst -e 'plugins/multimedia' "/proc/$pid/maps" 2>/dev/null; then
      fail "the program loaded a media framework: $(grep -i -e gst -e 'plugins/multimedia' "/proc/$pid/maps" | awk '{print $NF}' | sort -u | tr '\n' ' ')"
    fi
    # The sound libraries (the codecs with the MP3 encoder, the rate converter) come with the
    # sound module, loaded only when a recitation is opened: without recitations nothing opens one.
    local sound_libraries=(-e libsndfile -e libmp3lame -e libsamplerate -e libQt6Multimedia -e libvelor_audio)
    if [[ ! -e "$root/usr/share/velor/SES" ]] && grep -q "${sound_libraries[@]}" "/proc/$pid/maps" 2>/dev/null; then
      fail "the sound libraries were loaded with nothing to play: $(grep "${sound_libraries[@]}" "/proc/$pid/maps" | awk '{print $NF}' | sort -u | tr '\n' ' ')"
    fi
    # The network comes with the network module, loaded only when something is downloaded.
    if grep -q -e libQt6Network -e libvelor_network "/proc/$pid/maps" 2>/dev/null; then
      fail "the network was loaded at start: $(grep -e libQt6Network -e libvelor_network "/proc/$pid/maps" | awk '{print $NF}' | sort -u | tr '\n' ' ')"
    fi
  elif [[ "$main_window" == 1 ]] && kill -0 "$pid" 2>/dev/null; then
    fail "no visible $main_size window titled VELOR within ${window_wait}s ($log)"
  fi
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$pid"
  else
    wait "$pid"
    rc=$?
    if [[ "$main_window" == 1 ]]; then
      fail "the program ended by itself with status $rc while its main window should be open ($log)"
    elif ((rc != 0)); then
      fail "the program ended with status $rc ($log)"
    fi
  fi
  stop_bell_watch "$log.bells"
}

# Starts a private X server; DISPLAY names it. Xvfb picks a free display number itself, so
# tests running side by side cannot collide.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  x_server=$!
  trap 'kill "$x_server" 2>/dev/null' EXIT
  local deadline=$((SECONDS + 20))
  until [[ -s "$work/display" ]]; do
    if ! kill -0 "$x_server" 2>/dev/null || ((SECONDS >= deadline)); then
      fail "Xvfb did not start ($work/xvfb.log)"
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}

# The program from the unpacked package, started by its desktop entry.
check_installed_program() {
  if start_bell_watch "$work/self-check.bells"; then
    timeout 10 "$bell_watch" --ring
    stop_bell_watch "$work/self-check.bells"
    ((beeps == 1)) || fail "one ring of the X bell was heard $beeps times"
  fi
  run_program "$root" "$work/run.log" "$main_window"
  if [[ "$main_window" == 1 ]]; then
    echo "Beeps heard at start: $beeps"
    ((beeps == 0)) || fail "the installed program beeped $beeps times: a picture is missing or unreadable"
  fi
  if [[ "$walkthrough" == 1 ]]; then
    cp -a "$root" "$work/root-without-res"
    rm -rf "$work/root-without-res/usr/share/velor/res"
    run_program "$work/root-without-res" "$work/run-without-res.log" 1
    ((beeps > 0)) || fail "without res the program did not beep"
  fi
}

build="$1" source="$2" work="$3" picture_check="$4" bell_watch="$5" version="$6" main_window="$7"
walkthrough="$8" sanitize="$9"
if [[ "$sanitize" == 1 ]]; then
  echo "The sanitizer build is not packaged."
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"

# --- The package -------------------------------------------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
debs=("$work"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}" >&2
  exit 1
fi
deb="${debs[0]}"
echo "Package: $deb ($(stat -c %s "$deb") bytes)"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == velor ]] || fail "package name '$(field Package)'"
[[ "$(field Version)" == "$version" ]] || fail "package version '$(field Version)', the project's is $version"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "architecture '$(field Architecture)'"
[[ "$(field Section)" == education ]] || fail "section '$(field Section)'"
[[ -n "$(field Maintainer)" ]] || fail "no maintainer"
[[ -n "$(field Description)" ]] || fail "no description"
while IFS= read -r line; do
  ((${#line} <= 80)) || fail "description line longer than 80 characters: '$line'"
done < <(field Description)

# Runtime needs only libraries and Qt's translations: no media framework or its plugins, no
# development package, no font package (the fonts are inside the program), no build or test tool.
depends="$(field Depends)"
echo "Depends: $depends"
mapfile -t dep_names < <(tr ',|' '\n' <<<"$depends" | sed -E 's/^ +//; s/[ (].*//' | grep -v '^$')
for name in "${dep_names[@]}"; do
  case "$name" in
    *-dev) fail "development package in Depends: $name" ;;
    gstreamer*|*gst*) fail "media framework in Depends: $name" ;;
    lib*|qt6-translations-l10n) ;;
    *) fail "unexpected package in Depends: $name" ;;
  esac
done
# Whether Depends names a package. Not a pipe into grep -q: under pipefail the writer's SIGPIPE,
# when grep has already found its line, would fail the test at random.
depends_on() {
  local name
  for name in "${dep_names[@]}"; do [[ "$name" == "$1" ]] && return 0; done
  return 1
}
required=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libpulse0 libsndfile1 libsamplerate0 qt6-translations-l10n)
for name in "${required[@]}"; do
  depends_on "$name" || fail "Depends lacks $name"
done

# Every file belongs to root and lies under /usr.
while read -r _ owner _ _ _ path _; do
  [[ "$owner" == root/root ]] || fail "$path is owned by $owner"
  [[ "$path" == ./usr/* ]] || fail "$path lies outside /usr"
done < <(dpkg-deb -c "$deb")

# apt can install it here from the local file, pulling nothing that is not installed already
# (the build machine has every runtime dependency).
if apt_plan=$(apt-get install -s --no-install-recommends "$deb" 2>&1); then
  unexpected=$(grep '^Inst ' <<<"$apt_plan" | grep -v '^Inst velor ' || true)
  [[ -z "$unexpected" ]] || fail "apt would also install: $unexpected"
  grep -q -e '^Inst velor ' -e 'velor is already the newest version' <<<"$apt_plan" ||
    fail "apt would not install the package: $apt_plan"
else
  fail "apt cannot install the package: $apt_plan"
fi

# --- What it installs ----------------------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/libexec/velor/velor"
[[ -x "$root/usr/bin/velor" ]] || fail "no launcher /usr/bin/velor"
[[ -x "$program" ]] || fail "no program /usr/libexec/velor/velor"
[[ -d "$root/usr/share/velor" ]] || fail "no data folder /usr/share/velor"

# Debian's documentation: the changelog of this version, and a manual page for the command.
[[ "$(zcat "$root/usr/share/doc/velor/changelog.gz" 2>/dev/null | head -1)" == "velor ($version) "* ]] ||
  fail "the changelog does not begin with version $version"
# The Qur'anic texts are shared under CC BY-SA: their attribution travels with the program.
grep -q 'CC BY-SA 4.0' "$root/usr/share/doc/velor/ATTRIBUTION.md" 2>/dev/null ||
  fail "no attribution of the Qur'anic texts in /usr/share/doc/velor"
[[ -f "$root/usr/share/doc/velor/THIRD-PARTY.md" ]] || fail "no list of the bundled fonts and texts"
grep -q 'Nereden başlamalı' "$root/usr/share/doc/velor/KILAVUZ.md" 2>/dev/null ||
  fail "no Turkish user guide in /usr/share/doc/velor"
[[ -f "$root/usr/share/doc/velor/resimler/G_YURUT.bmp" ]] || fail "the user guide's pictures are not beside it"
for page in man/man1/velor.1.gz man/tr/man1/velor.1.gz; do
  grep -q '^\.TH VELOR 1 ' <(zcat "$root/usr/share/$page" 2>/dev/null) || fail "no manual page $page"
done

# The libraries the program loads come from packages it depends on.
if [[ -x "$program" ]]; then
  for soname in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    owners=$(dpkg -S "*/$soname" 2>/dev/null | sed -n 's/: \/.*//p' | sed 's/, /\n/g; s/:[a-z0-9]*$//' | sort -u)
    found=""
    for owner in $owners; do
      depends_on "$owner" && found=1
    done
    [[ -n "$found" ]] || fail "the program needs $soname (from ${owners:-no package}) but Depends does not name it"
  done
fi

# The pictures beside the program: exactly the ones of the source tree, each decodable.
res="$root/usr/share/velor/res"
expected_res=$(find "$source/assets/res" -maxdepth 1 -name '*.jpg' -printf '%f\n' 2>/dev/null | sort)
installed_res=$(find "$res" -mindepth 1 -printf '%P\n' 2>/dev/null | sort)
[[ "$expected_res" == "$installed_res" ]] ||
  fail "res differs from assets/res: $(diff <(echo "$expected_res") <(echo "$installed_res") | grep '^[<>]' | tr '\n' ' ')"
mapfile -t res_pictures < <(find "$res" -type f 2>/dev/null)
if ((${#res_pictures[@]} > 0)); then
  "$picture_check" "${res_pictures[@]}" >/dev/null || fail "a picture in res does not decode"
fi

# The modules lie beside the program, which loads them from its own folder; the program itself
# needs none of the libraries only they use.
[[ -f "$root/usr/libexec/velor/libvelor_audio.so" ]] || fail "the sound module is not beside the program"
[[ -f "$root/usr/libexec/velor/libvelor_network.so" ]] || fail "the network module is not beside the program"
readonly module_libraries=(libQt6Network libsamplerate libmp3lame)
if [[ -x "$program" ]]; then
  linked=$(ldd "$program")
  for library in "${module_libraries[@]}"; do
    ! grep -q "$library" <<<"$linked" || fail "the program links $library, which only its modules need"
  done
fi

# Recitations are packaged when the build was given a folder of them.
ses_dir=$(sed -n 's/^VELOR_SES_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ -z "$ses_dir" && -d "$source/SES" ]]; then ses_dir="$source/SES"; fi
if [[ -n "$ses_dir" ]]; then
  for mp3 in "$ses_dir"/*.mp3; do
    [[ -e "$mp3" ]] || continue
    [[ -f "$root/usr/share/velor/SES/$(basename "$mp3")" ]] || fail "SES/$(basename "$mp3") is not installed"
  done
elif [[ -e "$root/usr/share/velor/SES" ]]; then
  fail "a SES folder is installed although the build has none"
fi

# --- The command line, in a folder of the user's and without a display ----------------------
# Runs the installed command in the folder $1 with the rest as its arguments; leaves its exit
# status, standard output and standard error in cli_status, cli_out and cli_err, and the dynamic
# loader's account of the files it loaded in $cli/loaded.*.
run_command() {
  local folder="$1"
  shift
  rm -f "$cli"/loaded.*
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u VELOR_DATA_DIR -u VELOR_MODULE_DIR \
     HOME="$cli/home" XDG_DATA_HOME="$cli/data" LD_DEBUG=files LD_DEBUG_OUTPUT="$cli/loaded" \
     "$root/usr/bin/velor" "$@" >"$cli/out" 2>"$cli/err")
  cli_status=$?
  cli_out=$(cat "$cli/out")
  cli_err=$(cat "$cli/err")
}

# Whether the last command loaded the library $1 (a file name's beginning).
command_loaded() { cat "$cli"/loaded.* 2>/dev/null | grep -q "file=\([^ ]*/\)\{0,1\}$1"; }

# Checks that the last command ($1, for the message) loaded exactly the module libraries $2...
module_libraries_loaded() {
  local what="$1" library
  shift
  for library in "${module_libraries[@]}"; do
    if [[ " $* " == *" $library "* ]]; then
      command_loaded "$library" || fail "$what did not load $library"
    else
      ! command_loaded "$library" || fail "$what loaded $library"
    fi
  done
}

# The installed program must not reach back into the tree it was built in.
if [[ -x "$program" ]] && grep -qaF "$build" "$program"; then
  fail "the installed program names its build folder $build"
fi

cli="$work/cli"
mkdir -p "$cli/user/kari" "$cli/home"
run_command "$cli/user" --version
[[ $cli_status == 0 && "$cli_out" == "VELOR $version" ]] ||
  fail "velor --version gave status $cli_status and '$cli_out' ($cli_err)"
module_libraries_loaded "velor --version"
run_command "$cli/user" --help
help_text="$cli_out"
[[ $cli_status == 0 && "$(head -1 <<<"$cli_out")" == "Kullanım: velor ["* ]] ||
  fail "velor --help gave status $cli_status and '$(head -1 <<<"$cli_out")' ($cli_err)"
# The help names the installed data folder, found from the program's own place.
grep -qxF "  $root/usr/share/velor" <<<"$help_text" || fail "velor --help does not name the data folder $root/usr/share/velor"
run_command "$cli/user" --import-recitations ./set
[[ $cli_status == 2 && "$cli_err" == "Klasör bulunamadı: ./set" ]] ||
  fail "a missing folder gave status $cli_status and '$cli_err'"
# A reciter's file of sura 112, imported from a path relative to the user's folder, through the
# sound module beside the installed program: at 22.05 kHz it is converted to the recitations'
# rate and encoded, so the import loads the rate converter and the MP3 encoder, and no network.
if sox -q -n -r 22050 -c 1 "$cli/user/kari/112.mp3" synth 0.2 sine 440 2>"$cli/sox.log"; then
  run_command "$cli/user" --import-recitations kari
  [[ $cli_status == 0 && -s "$cli/data/velor/SES/S8.mp3" ]] ||
    fail "importing ./kari gave status $cli_status and no S8.mp3: $cli_out $cli_err"
  module_libraries_loaded "the import" libsamplerate libmp3lame
else
  fail "sox could not make an MP3 ($cli/sox.log)"
fi
# A download loads the network module; with nothing listening on the port it tells so and ends.
run_command "$cli/user" --download-recitations http://127.0.0.1:9/data/
[[ $cli_status == 1 && "$cli_out" == *"İnternete bağlanılamadı; 127.0.0.1 adresine ulaşılamıyor."* ]] ||
  fail "a download from a closed port gave status $cli_status and '$cli_out' ($cli_err)"
module_libraries_loaded "the download" libQt6Network

# Every option of the help has its place in both manual pages.
mapfile -t options < <(sed -n 's/^  \(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p' <<<"$help_text")
((${#options[@]} > 0)) || fail "velor --help lists no option"
for page in man/man1/velor.1.gz man/tr/man1/velor.1.gz; do
  for option in "${options[@]}"; do
    grep -qF -- "${option//-/\\-}" <(zcat "$root/usr/share/$page" 2>/dev/null) || fail "the manual page $page lacks $option"
  done
done

# The shell completes the options from the installed completion, which reads them from the help.
completion="$root/usr/share/bash-completion/completions/velor"
if [[ ! -f "$completion" ]]; then
  fail "no bash completion $completion"
elif [[ -f /usr/share/bash-completion/bash_completion ]]; then
  completed=$(cd "$cli/user" && env -u DISPLAY PATH="$root/usr/bin:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_WORDS=(velor --im); COMP_CWORD=1; COMP_LINE="velor --im"; COMP_POINT=${#COMP_LINE}
    _velor velor --im velor
    printf "%s\n" "${COMPREPLY[@]}"' completion "$completion")
  [[ "$completed" == --import-recitations ]] || fail "bash completes 'velor --im' to '$completed'"
fi

# --- Desktop entry, AppStream data and icons ------------------------------------------------
desktop="$root/usr/share/applications/velor.desktop"
if [[ -f "$desktop" ]]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  exec_word=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [[ -x "$root/usr/bin/$exec_word" ]] || fail "Exec names '$exec_word', which the package does not install in /usr/bin"
  grep -qx 'Categories=.*Education;.*' "$desktop" || fail "the desktop entry is not in the Education category"
  for key in Name Comment GenericName; do
    if ! grep -q "^$key=" "$desktop" || ! grep -q "^$key\[tr\]=" "$desktop"; then
      fail "the desktop entry lacks $key in English and Turkish"
    fi
  done
else
  fail "no desktop entry velor.desktop"
fi

metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
if ((${#metainfos[@]} == 1)) && [[ -f "${metainfos[0]}" ]]; then
  metainfo="${metainfos[0]}"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
  id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
  [[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] || fail "$(basename "$metainfo") is not named after its id $id"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [[ -f "$root/usr/share/applications/$launchable" ]] || fail "the launchable $launchable is not installed"
  release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | sed 's/.*="//; s/"$//')
  [[ "$release" == "$version" ]] || fail "the newest release in the AppStream data is '$release', the package is $version"
else
  fail "expected one AppStream metainfo file, found: ${metainfos[*]}"
fi

# Every icon drawn for the program is installed in the hicolor theme at its size.
hicolor="$root/usr/share/icons/hicolor"
icon_name=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)
for png in "$source"/assets/icons/velor-*.png; do
  [[ -e "$png" ]] || continue
  size="${png##*/velor-}"
  size="${size%.png}"
  installed="$hicolor/${size}x${size}/apps/$icon_name.png"
  if [[ -f "$installed" ]]; then
    [[ "$("$picture_check" "$installed" | awk '{ print $NF }')" == "${size}x${size}" ]] ||
      fail "icon $installed is not ${size}x${size}"
  else
    fail "icon velor-$size.png is not installed as $installed"
  fi
done
if [[ -e "$source/assets/icons/velor.svg" ]]; then
  grep -q '<svg' "$hicolor/scalable/apps/$icon_name.svg" 2>/dev/null ||
    fail "velor.svg is not installed as the scalable $icon_name icon"
fi
if compgen -G "$source/assets/icons/velor*" >/dev/null; then
  compgen -G "$hicolor/*/apps/$icon_name.*" >/dev/null || fail "the icon '$icon_name' of the desktop entry is not installed"
fi

# --- The installed program, started by its desktop entry --------------------------------------
start_x_server && check_installed_program

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The package installs and starts as it should."
