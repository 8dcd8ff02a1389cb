#!/bin/sh
# Screenshots of the game in its window, UI and all, for review: the menu, the
# garage (reached by clicking GARAGE) and the sandbox street, at high and low
# quality. Needs xvfb-run and xdotool.
#   tests/app/render/take_screenshots.sh [BUILD_DIR]   (default build/h-look)
# Pictures land in BUILD_DIR/screenshots/. The sandbox starts without the menu,
# which is what applies the stored quality, so it shows at the device's default
# (high); the drawing test TheGamesScenesLookDifferentAtHighAndLowQuality saves
# both qualities of it.
set -eu
# Runs inside the X server: the menu, then GARAGE clicked after 3 s.
if [ "${1:-}" = "--garage" ]; then
    "$4/app/patrol" --data-dir "$2" --scene MenuScene_KT --screenshot "$3" --after 5 &
    pid=$!
    sleep 3
    xdotool mousemove 1051 276 click 1
    wait $pid
    exit 0
fi

build=${1:-build/h-look}
out="$build/screenshots"
patrol="$build/app/patrol"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

# A data folder whose stored graphics quality is $1.
data_with_quality() {
    data=$(mktemp -d)
    printf '%s\n' '{"op":"boot"}' \
        "{\"op\":\"prefs\",\"action\":\"set\",\"key\":\"Quality\",\"type\":\"int\",\"value\":$1}" \
        '{"op":"quit"}' | "$patrol" --driver --data-dir "$data" --keep-data >/dev/null
    echo "$data"
}

for quality in 0 2; do
    level=$([ "$quality" = 0 ] && echo high || echo low)
    data=$(data_with_quality "$quality")
    xvfb-run -a -s "-screen 0 1280x720x24" "$patrol" --data-dir "$data" --scene MenuScene_KT \
        --screenshot "$out/menu-$level.png" --after 3 2>&1 | grep screenshot
    xvfb-run -a -s "-screen 0 1280x720x24" "$0" --garage "$data" "$out/garage-$level.png" "$build" 2>&1 |
        grep screenshot
    rm -rf "$data"
done
xvfb-run -a -s "-screen 0 1280x720x24" "$patrol" --data-dir "$(mktemp -d)" --scene Sandbox \
    --screenshot "$out/sandbox.png" --after 4 2>&1 | grep screenshot
