#!/usr/bin/env bash
# Runs window tests under the GTK platform theme, which Qt takes on a GNOME desktop: the windows
# stay on the offscreen platform, and GTK, which the theme starts, gets an X display of its own.
# Each test runs in a process of its own, as CTest runs the others.
# Usage: run-with-gtk-theme.sh GUI_TESTS THEME_PLUGIN FILTER
set -euo pipefail
tests=$1
plugin=$2
filter=$3

# Without the theme, Qt would quietly take its plain look, and these runs would prove nothing.
if [ ! -f "$plugin" ]; then
    echo "run-with-gtk-theme: the GTK platform theme is not installed ($plugin); scripts/setup.sh installs it" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb=
cleanup()
{
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number, so that runs side by side do not meet.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "run-with-gtk-theme: no X display for GTK" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=gtk3
# GTK keeps its settings in memory, not in the user's settings, and looks for no accessibility bus.
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

names=$("$tests" --gtest_list_tests --gtest_filter="$filter" | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
if [ -z "$names" ]; then
    echo "run-with-gtk-theme: no test matches $filter" >&2
    exit 1
fi
failed=()
for name in $names; do
    "$tests" --gtest_filter="$name" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "run-with-gtk-theme: failed under the GTK theme: ${failed[*]}" >&2
    exit 1
fi
