#!/usr/bin/env bash
# The Debian package as a technician and a teacher meet it, one check per
# call (ctest runs each as its own test):
#   package_test.sh build <cpack> <build dir> <deb>   packs the release build anew
#   package_test.sh extract <deb> <root>         installs it into a scratch folder
#   package_test.sh contents <deb> <version>     its files and control fields
#   package_test.sh run <deb> <root>             the installed program starts
#   package_test.sh command-line <deb> <root>    options and exit codes, no display
#   package_test.sh desktop <root> <version>     desktop entry and metadata valid
#   package_test.sh documentation <deb> <root> <docs>  copyright, changelog, guides, manual page
#   package_test.sh lintian <deb> <guide>        no error or warning
#   package_test.sh hardening <root>             the program built hardened
#   package_test.sh reproducible <cpack> <build dir> <deb> <scratch> <source> <epoch>
#                                                another builder's build gives the same bytes
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

app_id=org.example.corvanel
documents=(
  CalculatingTimeWithDeclinationCircles CorvanelKeyTerms DeclinationCircleChallenges1
  DeclinationCircleChallenges2 DeclinationCirclesAndRadiationBudgets EarthSeasons
  UsingDeclinationCircles)
icon_sizes=(16 24 32 48 64 128 256)
# The readers' guides the package installs: the teachers' and the IT office's.
guides=(teaching deploying)

expected_files() {
  echo ./usr/bin/corvanel
  echo ./usr/share/applications/$app_id.desktop
  for d in "${documents[@]}"; do echo ./usr/share/corvanel/docs/$d.pdf; done
  echo ./usr/share/doc/corvanel/changelog.Debian.gz
  echo ./usr/share/doc/corvanel/copyright
  for g in "${guides[@]}"; do echo ./usr/share/doc/corvanel/$g.md.gz; done
  for s in "${icon_sizes[@]}"; do echo ./usr/share/icons/hicolor/${s}x$s/apps/$app_id.png; done
  echo ./usr/share/lintian/overrides/corvanel
  echo ./usr/share/man/man1/corvanel.1.gz
  echo ./usr/share/metainfo/$app_id.metainfo.xml
}

# The program as a technician starts it from a terminal without a display.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

case "$1" in
build)
  # A package left from an earlier run must not pass for this one. Packed
  # as scripts/package.sh packs it.
  rm -f "$4"
  (umask 022 && "$2" --config "$3/CPackConfig.cmake")
  [ -f "$4" ] || fail "cpack made no $4"
  ;;

extract)
  rm -rf "$3"
  mkdir -p "$3"
  dpkg-deb -x "$2" "$3"
  ;;

contents)
  deb=$2 version=$3
  # Exactly the program, its documents, the desktop entry, the icons, the
  # metadata, the copyright file, the changelog, the manual page and
  # lintian's override: nothing else of the build tree.
  listing=$(dpkg-deb -c "$deb")
  files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
  diff <(expected_files | sort) <(echo "$files") || fail "the package's files differ (< expected, > packed)"
  # Owned by root; every folder open to every user, the program
  # executable, everything else read-only: whatever the builder's umask.
  awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' <<<"$listing" || fail "files not owned by root"
  folders=0
  while read -r mode _ _ _ _ path; do
    case "$mode" in
    d*) want=drwxr-xr-x folders=$((folders + 1)) ;;
    *) want=-rw-r--r-- ;;
    esac
    [ "$path" = ./usr/bin/corvanel ] && want=-rwxr-xr-x
    [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
  done <<<"$listing"
  [ $folders -ge 20 ] || fail "only $folders folders listed: $listing"

  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = corvanel ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
  [ "$(basename "$deb")" = "corvanel_${version}_$(dpkg --print-architecture).deb" ] || fail "file name $deb"
  [ "$(field Section)" = science ] || fail "Section: $(field Section)"
  [ "$(field Maintainer)" = "Corvanel developers <corvanel@example.org>" ] || fail "Maintainer: $(field Maintainer)"
  depends=$(field Depends)
  names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
  for p in libcups2 fonts-urw-base35 tzdata libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 \
    libc6 libstdc++6; do
    grep -qxF "$p" <<<"$names" || fail "Depends lacks $p: $depends"
  done
  # The documents open through xdg-open in a desktop PDF viewer, any other
  # one as the alternative.
  [ "$(field Recommends)" = "xdg-utils, evince | okular | qpdfview | pdf-viewer" ] ||
    fail "Recommends: $(field Recommends)"
  description=$(field Description)
  [ "$(wc -l <<<"$description")" -ge 4 ] || fail "no long description: $description"
  [ "$(head -n1 <<<"$description" | wc -c)" -le 80 ] || fail "summary longer than 79 characters"
  ;;

run)
  deb=$2 root=$3
  program=$root/usr/bin/corvanel
  [ -x "$program" ] || fail "no $program"
  file "$program" | grep -q ', stripped' || fail "the installed program is not stripped"

  # Started offscreen through Qt's own -platform option (no display, no
  # QT_QPA_PLATFORM), the program shows its window: Qt's own painting log
  # reports the main window drawn, which the offscreen platform does only
  # for a window that is shown. It then waits for the user, its main thread
  # asleep in the event loop's poll with all it had to do done, and stays up
  # until it is ended. Each is waited for, up to a minute on a busy machine.
  log=$root/../run.log
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_LOGGING_RULES=qt.widgets.painting=true \
    "$program" -platform offscreen -style Fusion >"$log" 2>&1 </dev/null &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  # Until the program does what `check` looks for, or ends, or a minute
  # has passed; `what` names it.
  await() {
    local check=$1 what=$2 deadline=$((SECONDS + 60))
    until $check; do
      kill -0 $pid 2>/dev/null || { tail -n 20 "$log" >&2; fail "the installed program ended before $what"; }
      [ $SECONDS -lt $deadline ] || { tail -n 20 "$log" >&2; fail "not within 60 s: $what"; }
      sleep 0.1
    done
  }
  shown() { grep -q 'Drawing QRegion([^)]*) of corvanel::CorvanelWindow' "$log"; }
  waiting() { grep -q poll "/proc/$pid/wchan" 2>/dev/null; }
  await shown "it showed its window"
  await waiting "it waited for the user in its event loop"
  kill -0 $pid 2>/dev/null || { tail -n 20 "$log" >&2; fail "the installed program did not stay up"; }
  kill $pid
  wait $pid 2>/dev/null || true
  trap - EXIT
  ;;

desktop)
  root=$2 version=$3
  entry=$root/usr/share/applications/$app_id.desktop
  metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
  # Not even a hint.
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  # Pedantic, with and without the network: the metadata names no address
  # that cannot be reached.
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate --no-net"
  appstreamcli validate --pedantic "$metainfo" || fail "appstreamcli validate"

  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Exec)" = corvanel ] && [ -x "$root/usr/bin/corvanel" ] || fail "Exec=$(value Exec)"
  [ "$(value Icon)" = $app_id ] || fail "Icon=$(value Icon)"
  for s in "${icon_sizes[@]}"; do
    [ -f "$root/usr/share/icons/hicolor/${s}x$s/apps/$app_id.png" ] || fail "no ${s}px icon"
  done
  # One main menu category, Education; the subjects as additional ones
  # (the menus' Science is a main category too). The software centres read
  # the metadata's Education and Science.
  [ "$(value Categories)" = "Education;Astronomy;Geoscience;" ] || fail "categories: $(value Categories)"
  for c in Education Science; do
    grep -q "<category>$c</category>" "$metainfo" || fail "the metadata lacks the category $c"
  done
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
  # The program's own terms, which are no licence of the SPDX list.
  grep -q "<project_license>LicenseRef-proprietary</project_license>" "$metainfo" ||
    fail "the metadata names no project licence"
  ;;

command-line)
  deb=$2 root=$3
  program=$root/usr/bin/corvanel
  upstream=$(dpkg-deb -f "$deb" Version)
  upstream=${upstream%-*}
  # Arguments | exit status | what it prints: "help", "version", or the
  # usage error's first line on standard error (a pointer to --help
  # follows it).
  # Nothing needs a display; Qt's options pass by.
  cases=(
    "--help|0|help"
    "-h|0|help"
    "--version|0|version"
    "-v|0|version"
    "-platform xcb -style Fusion --version|0|version"
    "--zoom 150 -h|0|help"
    "--nonsense|2|corvanel: unknown option '--nonsense'"
    "-x --help|2|corvanel: unknown option '-x'"
    "-v --nonsense|2|corvanel: unknown option '--nonsense'"
    "-- -v|2|corvanel: unexpected argument '-v'"
    "-h --zoom 999|2|corvanel: --zoom takes a zoom from 50 to 300 (percent), not \"999\""
    "--zoom|2|corvanel: option '--zoom' requires a value"
    "-platform|2|corvanel: option '-platform' requires a value"
    "EarthSeasons.pdf|2|corvanel: unexpected argument 'EarthSeasons.pdf'"
    "-platform offscreen --nonsense|2|corvanel: unknown option '--nonsense'"
  )
  out=$root/../command-line.out err=$root/../command-line.err
  for c in "${cases[@]}"; do
    IFS='|' read -r arguments want_status want <<<"$c"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    without_display "$program" $arguments >"$out" 2>"$err" </dev/null || status=$?
    [ "$status" = "$want_status" ] || fail "corvanel $arguments: exit status $status, not $want_status"
    case "$want" in
    help)
      [ ! -s "$err" ] && [ "$(head -n1 "$out")" = "Usage: corvanel [OPTION]..." ] &&
        grep -q -- '--version' "$out" || fail "corvanel $arguments printed: $(cat "$out" "$err")"
      ;;
    version)
      [ ! -s "$err" ] && [ "$(head -n1 "$out")" = "Corvanel $upstream (1-2)" ] &&
        [ "$(wc -l <"$out")" = 3 ] || fail "corvanel $arguments printed: $(cat "$out" "$err")"
      ;;
    *)
      [ ! -s "$out" ] && [ "$(head -n1 "$err")" = "$want" ] &&
        [ "$(sed -n 2p "$err")" = "Try 'corvanel --help' for more information." ] &&
        [ "$(wc -l <"$err")" = 2 ] ||
        fail "corvanel $arguments printed: $(cat "$out" "$err")"
      ;;
    esac
  done

  # Started without a display, or with one that is not there: one line on
  # standard error and the status of a usage error, whatever platform Qt
  # would try first.
  needs="Corvanel needs a graphical session (DISPLAY or WAYLAND_DISPLAY)"
  for c in "env -u QT_QPA_PLATFORM|corvanel: no display: $needs" \
    "env QT_QPA_PLATFORM=xcb|corvanel: no display: $needs" \
    "env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland|corvanel: no display: $needs" \
    "env -u QT_QPA_PLATFORM DISPLAY=:$((RANDOM % 1000 + 5000))|corvanel: cannot open the display \":*\": $needs" \
    "env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-9|corvanel: cannot open an X display, as DISPLAY is not set (the Wayland display \"wayland-9\" was not tried): $needs"; do
    IFS='|' read -r how want <<<"$c"
    status=0
    # shellcheck disable=SC2086 # the words of the environment
    env -u DISPLAY -u WAYLAND_DISPLAY $how "$program" >"$out" 2>"$err" </dev/null || status=$?
    [ "$status" = 2 ] && [ ! -s "$out" ] && [ "$(wc -l <"$err")" = 1 ] &&
      [[ $(cat "$err") == $want ]] ||
      fail "$how corvanel: status $status, printed: $(cat "$out" "$err")"
  done

  # The help or the version into a closed or full output: a failure, said.
  for c in "-h|>&-|Bad file descriptor" "-v|>/dev/full|No space left on device"; do
    IFS='|' read -r option redirect reason <<<"$c"
    status=0
    eval 'without_display "$program" "$option" 2>"$err" '"$redirect" || status=$?
    [ "$status" = 1 ] && [ "$(cat "$err")" = "corvanel: write error: $reason" ] ||
      fail "corvanel $option $redirect: status $status, printed: $(cat "$err")"
  done
  ;;

documentation)
  deb=$2 root=$3 sources=$4
  doc=$root/usr/share/doc/corvanel
  # The copyright file in the machine-readable format: the program's own
  # copyright as its About page gives it, and a licence for every name used.
  copyright=$doc/copyright
  [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in the machine-readable format"
  grep -qx 'Files: \*' "$copyright" && grep -qx 'Copyright: 2024 Quenmoor. All rights reserved.' "$copyright" ||
    fail "the copyright file does not give the program's copyright"
  while read -r names; do
    for name in ${names// and / }; do
      grep -qx "License: $name" "$copyright" || fail "no text for the licence $name"
    done
  done < <(sed -n 's/^License: \(.* and .*\)$/\1/p; s/^License: \([^ ]*\)$/\1/p' "$copyright")
  # Every font embedded in the documents is a file the package holds that
  # is not the program's own: the copyright file names each.
  for font in $(grep -aoh '/BaseFont */[A-Za-z0-9+-]*' "$root"/usr/share/corvanel/docs/*.pdf |
    sed 's,.*/,,; s/^[A-Z]\{6\}+//; s/-.*//' | sort -u); do
    grep -q "$font" "$copyright" || fail "the documents embed $font, which the copyright file does not name"
  done

  # The changelog: its latest entry is this package's version, by its
  # maintainer, on the day the metadata gives for the release.
  changelog=$(gzip -dc "$doc/changelog.Debian.gz") || fail "changelog.Debian.gz is not gzipped"
  [[ $(head -n1 <<<"$changelog") == "corvanel ($(dpkg-deb -f "$deb" Version)) "* ]] ||
    fail "the changelog's latest entry: $(head -n1 <<<"$changelog")"
  trailer=$(grep -m1 '^ -- ' <<<"$changelog")
  [[ $trailer == " -- $(dpkg-deb -f "$deb" Maintainer)  "* ]] || fail "the changelog's maintainer: $trailer"
  released=$(date -u -d "${trailer#*>  }" +%F) || fail "the changelog's date: $trailer"
  grep -q "<release version=\"[^\"]*\" date=\"$released\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata's release date is not the changelog's $released"

  # The guides, gzipped as the sources in the tree read.
  for g in "${guides[@]}"; do
    gzip -dc "$doc/$g.md.gz" | cmp -s - "$sources/$g.md" || fail "$g.md.gz is not docs/$g.md gzipped"
  done

  # The manual page: renders without a warning, and names every option,
  # file and environment variable the program's help names.
  page=$root/usr/share/man/man1/corvanel.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man cannot render the page"
  [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
  text=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
  [[ $(grep -A1 '^NAME' <<<"$text" | tail -n1) == *"corvanel - "* ]] || fail "the manual page's NAME"
  for section in SYNOPSIS OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no $section"
  done
  for g in "${guides[@]}"; do
    sed -n '/^SEE ALSO/,$p' <<<"$text" | grep -qF "/usr/share/doc/corvanel/$g.md.gz" ||
      fail "the manual page's SEE ALSO does not point to the $g guide"
  done
  # Each exit status the program gives, and the settings file an IT office
  # writes, with an example.
  for status in 0 1 2; do
    sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$text" | grep -qE "^ +$status +[A-Z]" ||
      fail "the manual page's EXIT STATUS does not give $status"
  done
  files=$(sed -n '/^FILES/,/^[A-Z]/p' <<<"$text")
  for line in /etc/xdg/Quenmoor/Corvanel.conf '\[View\]' 'Zoom=[0-9]+' '\[place\]' 'timeZone=[A-Za-z_/]+'; do
    grep -qE -- "$line" <<<"$files" || fail "the manual page's FILES lacks $line"
  done
  help=$(without_display "$root/usr/bin/corvanel" --help)
  for word in $(grep -oE '(^|[ ,])--?[a-z]+|^  [A-Z_]{4,}|^  [/~][^ ]+' <<<"$help" | tr -d ' ,'); do
    grep -qF -- "$word" <<<"$text" || fail "the manual page does not name $word"
  done
  ;;

lintian)
  deb=$2 guide=$3
  # No error and no warning; each informational note, and each tag the
  # package overrides, is one the deployment guide lists with its reason.
  report=$(lintian --display-info --show-overrides "$deb" 2>&1) || true
  ! grep -E '^[EW]: ' <<<"$report" || fail "lintian: $report"
  for tag in $(sed -n 's/^[IO]: [^ ]* \([a-z0-9-]*\).*/\1/p' <<<"$report" | sort -u); do
    grep -q "\`$tag\`" "$guide" || fail "lintian's $tag is not explained in $guide: $report"
  done
  echo "$report"
  ;;

hardening)
  root=$2
  # Debian's check of the installed program: PIE, stack protector, fortified
  # functions, read-only relocations and immediate binding. Control-flow
  # protection cannot pass on Debian 12: its C library's start files carry
  # no CET marking, so no program linked there has one.
  hardening-check --nocfprotection "$root/usr/bin/corvanel" || fail "hardening-check"
  ;;

reproducible)
  cpack=$2 build=$3 deb=$4 scratch=$5 source=$6 epoch=$7
  [ -n "$epoch" ] || { echo "no build date (SOURCE_DATE_EPOCH, or a git checkout) to pin"; exit 77; }
  # The package command builds in build/release; the debugging data name
  # the build folder relative to the source, and the program's build id
  # hashes them.
  [ "$(realpath --relative-to="$source" "$build")" = build/release ] ||
    { echo "the build folder $build is not the package command's build/release"; exit 77; }
  # Another builder: the source as it stands (its tracked and new files,
  # freshly written) in another folder, under another time zone and a
  # hardened umask, made into a package by the package command.
  rm -rf "$scratch"
  copy=$scratch/another/builders/corvanel
  mkdir -p "$copy"
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf -) | tar -xf - -C "$copy"
  # The same compiler, through the same launcher: ccache, where the first
  # build used it, gives the compiler the paths below its base folder
  # relative, which the debugging data keep as they are given.
  launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")
  (umask 027 && TZ=Pacific/Kiritimati SOURCE_DATE_EPOCH=$epoch CMAKE_CXX_COMPILER_LAUNCHER=$launcher \
    bash "$copy/scripts/package.sh") >"$scratch/package.log" 2>&1 ||
    { tail -n 30 "$scratch/package.log" >&2; fail "the package command failed"; }
  again=$copy/build/release/$(basename "$deb")
  if ! cmp "$deb" "$again"; then
    mkdir -p "$scratch/first" "$scratch/second"
    dpkg-deb -R "$deb" "$scratch/first"
    dpkg-deb -R "$again" "$scratch/second"
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again") >&2 || true
    # What differs: each file by name, and in a program whether its build
    # id, its debugging data or its code and data.
    what=()
    while IFS= read -r rel; do
      first=$scratch/first/$rel second=$scratch/second/$rel
      if file -b "$first" | grep -q '^ELF'; then
        id1=$(readelf -n "$first" 2>/dev/null | sed -n 's/.*Build ID: //p' || true)
        id2=$(readelf -n "$second" 2>/dev/null | sed -n 's/.*Build ID: //p' || true)
        [ "$id1" = "$id2" ] || what+=("$rel: the program's build id ($id1, then $id2)")
        for side in first second; do
          objcopy --strip-debug --remove-section=.note.gnu.build-id "$scratch/$side/$rel" \
            "$scratch/$side.code" 2>/dev/null || true
        done
        if cmp -s "$scratch/first.code" "$scratch/second.code"; then
          what+=("$rel: its debugging data")
        else
          what+=("$rel: its code or data")
        fi
      else
        what+=("$rel")
      fi
    done < <(cd "$scratch/first" && find . -type f -printf '%P\n' | sort |
      while IFS= read -r f; do cmp -s "$f" "../second/$f" || echo "$f"; done)
    [ ${#what[@]} -gt 0 ] || what=("the archive only: its files' times, owners, modes or order")
    # The first build's compiler and headers may not be the second's: the
    # machine's packages installed or upgraded since its oldest object.
    oldest=$(find "$build/src" -name '*.o' -printf '%T@\n' 2>/dev/null | sort -n | head -n 1)
    changed=""
    if [ -n "$oldest" ] && [ -r /var/log/dpkg.log ]; then
      since=$(date -d "@${oldest%.*}" '+%Y-%m-%d %H:%M:%S')
      changed=$(awk -v since="$since" '$1" "$2 >= since && ($3 == "install" || $3 == "upgrade") {print $4}' \
        /var/log/dpkg.log | sort -u | tr '\n' ' ')
    fi
    printf 'differs: %s\n' "${what[@]}" >&2
    fail "the package made again in another folder, time zone and umask differs: $(IFS=';' && echo "${what[*]}")." \
      "A build id or debugging data that differ alone often come from a package installed or upgraded" \
      "between the two builds (a compiler or a system header): ${changed:-none seen in /var/log/dpkg.log} since" \
      "the first build's oldest object; build both again to tell."
  fi
  rm -rf "$scratch"
  ;;

*)
  fail "unknown check $1"
  ;;
esac
