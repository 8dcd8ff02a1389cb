# stb_image hands memcpy a null buffer with a zero length on some damaged
# pictures: harmless, but the sanitizers' nonnull check would stop there. The
# decoder is compiled on its own so the exception stays with it.
set_source_files_properties(${CMAKE_SOURCE_DIR}/game/promo/PromoImage.cpp PROPERTIES
  COMPILE_OPTIONS "-fno-sanitize=nonnull-attribute" SKIP_UNITY_BUILD_INCLUSION ON)
