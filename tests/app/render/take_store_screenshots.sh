#!/bin/sh
# Screenshots of the menu's store, lucky spin, rate-us and profile-picture
# panels in the game's window, for review, each reached with the mouse as a
# player reaches it. Needs xvfb-run and xdotool.
#   tests/app/render/take_store_screenshots.sh [BUILD_DIR]   (default build/h-front)
# Pictures land in BUILD_DIR/screenshots/{store-offers,store-free,store-bundles,
# lucky-spin,rate-us,profile-picture}.png.
set -eu
# Runs inside the X server: the menu, then a click at each "x,y" of $5 a
# second apart, from 3 s on.
if [ "${1:-}" = "--clicks" ]; then
    "$4/app/patrol" --data-dir "$2" --scene MenuScene_KT --screenshot "$3" --after 9 &
    pid=$!
    sleep 3
    for at in $5; do
        xdotool mousemove "${at%,*}" "${at#*,}" click 1
        sleep 1
    done
    wait $pid
    exit 0
fi

build=${1:-build/h-front}
out="$build/screenshots"
patrol="$build/app/patrol"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

# A data folder after a finished level (so the rate-us panel asks), with coins.
data=$(mktemp -d)
printf '%s\n' '{"op":"boot"}' \
    '{"op":"prefs","action":"set","key":"UNLOCKED_LEVEL","type":"int","value":2}' \
    '{"op":"prefs","action":"set","key":"COINSEARNED","type":"int","value":12500}' \
    '{"op":"quit"}' | "$patrol" --driver --data-dir "$data" --keep-data >/dev/null

shoot() {
    copy=$(mktemp -d)
    cp -r "$data/." "$copy"
    xvfb-run -a -s "-screen 0 1280x720x24" "$0" --clicks "$copy" "$out/$1.png" "$build" "$2" 2>&1 | grep screenshot
    rm -rf "$copy"
}
later=780,498  # the rate-us panel's LATER
store=324,36
shoot rate-us ""
shoot store-offers "$later $store"
shoot store-free "$later $store 640,180"
shoot store-bundles "$later $store 960,180"
shoot lucky-spin "$later $store 640,180 960,508"
shoot profile-picture "$later 143,302 440,480"
rm -rf "$data"
