// The Vorbis decoder's implementation, compiled once for the engine (AudioClip::FromOgg uses it).
#include <stb_vorbis.h>
