#!/bin/sh
# Screenshots of every map from above and from the driver's seat, for review:
#   content/maps/render_previews.sh build/release   ->  build/release/map_previews/*.png
# Runs the game under Xvfb in a throwaway data folder.
set -eu
build=${1:?usage: render_previews.sh BUILD_DIR}
out="$build/map_previews"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
for map in city snow desert stunt drift; do
  for view in MapPreview MapDrive; do
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$build/app/patrol" --data-dir "$data" \
      --scene "${view}_$map" --screenshot "$out/${view}_$map.png" --after 2
    echo "$out/${view}_$map.png"
  done
done
