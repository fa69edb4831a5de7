#!/usr/bin/env bash
# Packs the real manifest and resources with aapt, and checks the settings as aapt reads them back.
# Usage: manifiesto.sh OUTPUT.apk
set -euo pipefail
apk=$1
cd "$(dirname "$0")/../android"
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT

# What Gradle adds to the manifest, from the same properties.
ajuste() { sed -n "s/^$1=//p" gradle.properties; }
sed "s/<manifest /&package=\"$(ajuste identificador)\" /" app/src/main/AndroidManifest.xml \
    >"$carpeta/AndroidManifest.xml"
aapt package -f -F "$apk" -M "$carpeta/AndroidManifest.xml" -S app/src/main/res \
    -I /usr/share/android-framework-res/framework-res.apk \
    --version-name "$(ajuste versionNombre)" --version-code "$(ajuste versionCodigo)" \
    --min-sdk-version "$(ajuste sdkMinimo)" --target-sdk-version "$(ajuste sdkObjetivo)"

leido=$(aapt dump badging "$apk"; aapt dump xmltree "$apk" AndroidManifest.xml
        aapt dump --values resources "$apk")
consta() { grep -qE -- "$2" <<<"$leido" || { echo "Wrong or missing: $1"; echo "$leido"; exit 1; }; }

consta version "versionName='1\.0\.0'"
consta "minimum SDK" "^sdkVersion:'9'"
consta "target SDK" "^targetSdkVersion:'19'"
consta "install location" "^install-location:'auto'"
consta language "^locales: '--_--' 'es'$"
consta "name and icon" "^application: label='Zoravin' icon='res/mipmap.*/icono\.png'"
consta "fixed landscape" "screenOrientation.*\)0x0$"
consta "theme" "android:theme.*=@0x7f"
consta "full screen (Theme.NoTitleBar.Fullscreen)" "Parent=0x01030007"

actividad=$(sed -n "s/^launchable-activity: name='\([^']*\)'.*/\1/p" <<<"$leido")
[[ -f app/src/main/java/${actividad//.//}.java ]] || { echo "No class for '$actividad'"; exit 1; }

diff <(sed -n "s/^uses-permission: name='\(.*\)'/\1/p" <<<"$leido" | sort) - <<FIN
android.permission.ACCESS_NETWORK_STATE
android.permission.INTERNET
FIN
