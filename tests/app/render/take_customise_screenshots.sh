#!/bin/sh
# Screenshots of the customisation screen in the game's window, for review:
# each of its four tabs on two cars (the first car as a fresh game has it, and
# the fourth car owned and already dressed). The screen is reached as a player
# reaches it: GARAGE, then CUSTOMISE, then the tab. Needs xvfb-run and xdotool.
#   tests/app/render/take_customise_screenshots.sh [BUILD_DIR]   (default build/h-custom)
# Pictures land in BUILD_DIR/screenshots/customise-<car>-<tab>.png.
set -eu
# Runs inside the X server: the menu, GARAGE after 3 s, CUSTOMISE, then the tab at x = $5.
if [ "${1:-}" = "--tab" ]; then
    "$4/app/patrol" --data-dir "$2" --scene MenuScene_KT --screenshot "$3" --after 9 &
    pid=$!
    sleep 3
    xdotool mousemove 1051 276 click 1
    sleep 1.5
    xdotool mousemove 1048 500 click 1
    sleep 1
    xdotool mousemove "$5" 110 click 1
    wait $pid
    exit 0
fi

build=${1:-build/h-custom}
out="$build/screenshots"
patrol="$build/app/patrol"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

# A data folder at high quality whose store also holds the given "key type value" lines.
data_with() {
    data=$(mktemp -d)
    {
        echo '{"op":"boot"}'
        echo '{"op":"prefs","action":"set","key":"Quality","type":"int","value":0}'
        echo '{"op":"prefs","action":"set","key":"COINSEARNED","type":"int","value":5000}'
        while read -r key value; do
            echo "{\"op\":\"prefs\",\"action\":\"set\",\"key\":\"$key\",\"type\":\"int\",\"value\":$value}"
        done
        echo '{"op":"quit"}'
    } | "$patrol" --driver --data-dir "$data" --keep-data >/dev/null
    echo "$data"
}

fresh=$(data_with </dev/null)
dressed=$(data_with <<'KEYS'
player3 1
UnlockLastjeep 3
PlayerTyres3 2
tyrePurchased32 2
PlayerSpoilers3 3
spoilerPurchased33 2
PlayerDecals3 4
decalsPurchased34 2
PlayerColor3playerStats 5
colorPurchased35 2
KEYS
)
for car in fresh dressed; do
    data=$([ "$car" = fresh ] && echo "$fresh" || echo "$dressed")
    for tab in colour:890 tyres:995 spoiler:1100 decals:1205; do
        name=${tab%%:*}
        xvfb-run -a -s "-screen 0 1280x720x24" "$0" --tab "$data" "$out/customise-$car-$name.png" "$build" \
            "${tab##*:}" 2>&1 | grep screenshot
    done
done
rm -rf "$fresh" "$dressed"
