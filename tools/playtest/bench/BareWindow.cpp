// The least that a game on SDL can do: open a window of the game's size and the sound card, and show one
// colour until it is told to quit. Its start and its memory are the yardstick for the game's.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        return EXIT_FAILURE;
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 768, 1024, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return EXIT_FAILURE;

    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_Event event{};
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    return EXIT_SUCCESS;
}
