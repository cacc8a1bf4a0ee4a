// The one translation unit that holds stb_image's code, for the benchmarks that compare against it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#include <stb_image.h>
