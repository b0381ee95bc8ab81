#!/usr/bin/env bash
# The Debian package as a technician and a teacher meet it, one check per
# call (ctest runs each as its own test):
#   package_test.sh build <cpack> <build dir> <deb>   packs the release build anew
#   package_test.sh extract <deb> <root>         installs it into a scratch folder
#   package_test.sh contents <deb> <version>     its files and control fields
#   package_test.sh run <deb> <root>             the installed program starts
#   package_test.sh desktop <root> <version>     desktop entry and metadata valid
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

app_id=org.example.corvanel
documents=(
  CalculatingTimeWithDeclinationCircles CorvanelKeyTerms DeclinationCircleChallenges1
  DeclinationCircleChallenges2 DeclinationCirclesAndRadiationBudgets EarthSeasons
  UsingDeclinationCircles)
icon_sizes=(16 24 32 48 64 128 256)

expected_files() {
  echo ./usr/bin/corvanel
  echo ./usr/share/applications/$app_id.desktop
  for d in "${documents[@]}"; do echo ./usr/share/corvanel/docs/$d.pdf; done
  for s in "${icon_sizes[@]}"; do echo ./usr/share/icons/hicolor/${s}x$s/apps/$app_id.png; done
  echo ./usr/share/metainfo/$app_id.metainfo.xml
}

case "$1" in
build)
  # A package left from an earlier run must not pass for this one.
  rm -f "$4"
  "$2" --config "$3/CPackConfig.cmake"
  [ -f "$4" ] || fail "cpack made no $4"
  ;;

extract)
  rm -rf "$3"
  mkdir -p "$3"
  dpkg-deb -x "$2" "$3"
  ;;

contents)
  deb=$2 version=$3
  # Exactly the program, its documents, the desktop entry, the icons and the
  # metadata: nothing else of the build tree.
  listing=$(dpkg-deb -c "$deb")
  files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
  diff <(expected_files | sort) <(echo "$files") || fail "the package's files differ (< expected, > packed)"
  # Owned by root; the program executable, everything else read-only.
  awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' <<<"$listing" || fail "files not owned by root"
  while read -r mode _ _ _ _ path; do
    case "$mode" in d*) continue ;; esac
    want=-rw-r--r--
    [ "$path" = ./usr/bin/corvanel ] && want=-rwxr-xr-x
    [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
  done <<<"$listing"

  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = corvanel ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
  [ "$(basename "$deb")" = "corvanel_${version}_$(dpkg --print-architecture).deb" ] || fail "file name $deb"
  [ "$(field Section)" = science ] || fail "Section: $(field Section)"
  [ "$(field Maintainer)" = "Corvanel developers <corvanel@example.org>" ] || fail "Maintainer: $(field Maintainer)"
  depends=$(field Depends)
  names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
  for p in fonts-urw-base35 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 \
    libc6 libstdc++6; do
    grep -qxF "$p" <<<"$names" || fail "Depends lacks $p: $depends"
  done
  description=$(field Description)
  [ "$(wc -l <<<"$description")" -ge 4 ] || fail "no long description: $description"
  [ "$(head -n1 <<<"$description" | wc -c)" -le 80 ] || fail "summary longer than 79 characters"
  ;;

run)
  deb=$2 root=$3
  program=$root/usr/bin/corvanel
  [ -x "$program" ] || fail "no $program"
  file "$program" | grep -q ', stripped' || fail "the installed program is not stripped"
  # "--version" and "--help" answer before Qt starts: no display needed.
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version) ||
    fail "--version failed"
  [ "$(head -n1 <<<"$version")" = "Corvanel $(dpkg-deb -f "$deb" Version) (1-2)" ] ||
    fail "--version printed: $version"
  [ "$(wc -l <<<"$version")" = 3 ] || fail "--version printed: $version"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help) || fail "--help failed"
  [[ $help == Usage:\ corvanel* && $help == *--zoom\ PERCENT* ]] || fail "--help printed: $help"

  # Started offscreen, the program shows its window: Qt's own painting log
  # reports the main window drawn, which the offscreen platform does only
  # for a window that is shown. It then stays up until it is ended.
  log=$root/../run.log
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.widgets.painting=true \
    "$program" >"$log" 2>&1 </dev/null &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  shown=0
  for _ in $(seq 600); do
    if grep -q 'Drawing QRegion([^)]*) of corvanel::CorvanelWindow' "$log"; then shown=1; break; fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  [ $shown = 1 ] || { tail -n 20 "$log" >&2; fail "the installed program showed no window"; }
  sleep 1
  kill -0 $pid 2>/dev/null || { tail -n 20 "$log" >&2; fail "the installed program did not stay up"; }
  kill $pid
  wait $pid 2>/dev/null || true
  trap - EXIT
  ;;

desktop)
  root=$2 version=$3
  entry=$root/usr/share/applications/$app_id.desktop
  metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
  # Hints pass (Education and Science are both main menu categories);
  # warnings and errors do not.
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  ! grep -qE '(error|warning):' <<<"$out" || fail "desktop-file-validate: $out"
  appstreamcli validate --no-net "$metainfo"

  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Exec)" = corvanel ] && [ -x "$root/usr/bin/corvanel" ] || fail "Exec=$(value Exec)"
  [ "$(value Icon)" = $app_id ] || fail "Icon=$(value Icon)"
  for s in "${icon_sizes[@]}"; do
    [ -f "$root/usr/share/icons/hicolor/${s}x$s/apps/$app_id.png" ] || fail "no ${s}px icon"
  done
  grep -qE '^Categories=(.*;)?Education;' "$entry" && grep -qE '^Categories=(.*;)?Science;' "$entry" ||
    fail "categories: $(value Categories)"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
  ;;

*)
  fail "unknown check $1"
  ;;
esac
