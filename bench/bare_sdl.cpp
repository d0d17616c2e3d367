// The yardstick for start-up time: a bare SDL2 program that opens an offscreen renderer, draws one
// picture and exits. Run as a whole process by StartupBench.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    // The picture: a PNG given on the command line, or a small generated one.
    SDL_Surface* picture = argc > 1 ? IMG_Load(argv[1]) : nullptr;
    if (!picture) {
        picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        if (picture) SDL_FillRect(picture, nullptr, 0xFF3080E0u);
    }
    SDL_Texture* texture = picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    SDL_SetRenderDrawColor(renderer, 240, 244, 250, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect dst{100, 100, 340, 340};
    if (texture) SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
    if (texture) SDL_DestroyTexture(texture);
    if (picture) SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_Quit();
    return 0;
}
