#!/usr/bin/env bash
# Runs the resize benchmark (the program's conversion, image after image), the program benchmark
# (the whole program's batch through its main window, offscreen) and, in the same run and on the
# same folder, vipsthumbnail (one process for all files), ImageMagick (`convert -resize 1024x`,
# one process per file) and GraphicsMagick (`gm convert`, one process per file), all to 1024
# pixels wide at JPEG quality 85, and prints seconds, peak memory and each one's time divided by
# the resize benchmark's. The program benchmark also reports how long "Abbruch" and the close box
# take to act during a batch.
#
#   bench/resize/compare.sh [folder of JPEGs]
#
# Without a folder, the 5120x2880 wallpapers of Debian's plasma-workspace-wallpapers are used,
# four copies of each. Missing tools are installed from Debian.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
install_missing() {
  local missing=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true) != "install ok installed" ]]; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
}
install_missing libvips-tools imagemagick graphicsmagick time bc

folder=${1:-}
if [[ -z "$folder" ]]; then
  install_missing plasma-workspace-wallpapers
  folder="$work/images"
  mkdir -p "$folder"
  while IFS= read -r file; do
    name=$(echo "$file" | cut -d/ -f5)_$(basename "$(dirname "$file")")
    for copy in 1 2 3 4; do
      cp "$file" "$folder/${name}_$copy.jpg"
    done
  done < <(find /usr/share/wallpapers -name '5120x2880.jpg' | sort)
fi
shopt -s nullglob nocaseglob
files=("$folder"/*.jpg "$folder"/*.jpeg)
shopt -u nocaseglob
if ((${#files[@]} == 0)); then
  echo "no JPEG files in $folder" >&2
  exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target vx_bench_resize --target vx_bench_program >/dev/null

# Every tool reads from the page cache.
cat "${files[@]}" >/dev/null

imagemagick=/usr/bin/convert-im6.q16
[[ -x "$imagemagick" ]] || imagemagick=/usr/bin/convert

# Runs a command under GNU time; prints "<seconds> <peak kB>".
measure() {
  local report="$work/time.txt"
  /usr/bin/time -o "$report" -f '%e %M' "$@" >/dev/null
  cat "$report"
}
mkdir -p "$work/ours" "$work/program" "$work/vips" "$work/imagemagick" "$work/graphicsmagick"
ours_output=$("$build/bench/resize/vx_bench_resize" "$folder" "$work/ours")
echo "$ours_output"
ours_seconds=$(echo "$ours_output" | awk '$1 == "seconds" { print $2 }')
ours_memory=$(echo "$ours_output" | awk '$1 == "peak_memory_mb" { print $2 }')

echo
program_output=$(QT_QPA_PLATFORM=offscreen "$build/bench/program/vx_bench_program" "$folder" "$work/program")
echo "$program_output"
program_seconds=$(echo "$program_output" | awk '$1 == "seconds" { print $2 }')
program_memory=$(echo "$program_output" | awk '$1 == "peak_memory_mb" { print $2 }')

read -r vips_seconds vips_kb < <(measure vipsthumbnail --size 1024x -o "$work/vips/%s.jpg[Q=85]" "${files[@]}")

im_start=$(date +%s.%N)
im_peak=0
for file in "${files[@]}"; do
  read -r _ kilobytes < <(measure "$imagemagick" "$file" -resize 1024x -quality 85 "$work/imagemagick/$(basename "$file")")
  ((kilobytes > im_peak)) && im_peak=$kilobytes
done
im_seconds=$(echo "$(date +%s.%N) - $im_start" | bc)

gm_start=$(date +%s.%N)
gm_peak=0
for file in "${files[@]}"; do
  read -r _ kilobytes < <(measure gm convert "$file" -resize 1024x -quality 85 "$work/graphicsmagick/$(basename "$file")")
  ((kilobytes > gm_peak)) && gm_peak=$kilobytes
done
gm_seconds=$(echo "$(date +%s.%N) - $gm_start" | bc)

echo
printf '%-16s %10s %14s %18s\n' tool seconds "peak memory MB" "time / ours"
row() { printf '%-16s %10.2f %14.1f %18.2f\n' "$1" "$2" "$3" "$(echo "$2 / $ours_seconds" | bc -l)"; }
row vx_bench_resize "$ours_seconds" "$ours_memory"
row vx_bench_program "$program_seconds" "$program_memory"
row vipsthumbnail "$vips_seconds" "$(echo "$vips_kb / 1024" | bc -l)"
row imagemagick "$im_seconds" "$(echo "$im_peak / 1024" | bc -l)"
row graphicsmagick "$gm_seconds" "$(echo "$gm_peak / 1024" | bc -l)"
echo
printf 'program / vipsthumbnail: %.2f\n' "$(echo "$program_seconds / $vips_seconds" | bc -l)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
