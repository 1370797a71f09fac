#pragma once
// The blocks one I/O cycle exchanges with the two console cards, in cycle
// order, and where each block's points sit in the console images. A card is
// addressed in numbered blocks of 4 or 8 bytes; the first point of block b of
// a step is image element First_Element + Element_Stride x (b - First_Block).
#include <array>
#include <cstdint>

enum class IO_Points : uint8_t { Lamps, Meters, Switches, Pots };

constexpr bool Is_Output(IO_Points points)
{
    return points == IO_Points::Lamps || points == IO_Points::Meters;
}

struct IO_Block_Step {
    int16_t Card;
    IO_Points Points;
    int16_t First_Block;
    int16_t Last_Block;
    int16_t Bytes;          // per block
    int16_t First_Element;  // of DO, AO, DI or AI
    int16_t Element_Stride; // image elements a block covers

    constexpr int Base(int16_t block) const
    {
        return First_Element + Element_Stride * (block - First_Block);
    }
};

inline constexpr std::array<IO_Block_Step, 8> IO_Block_Map = {{
    {1, IO_Points::Lamps, 60, 78, 4, 0, 64},
    {2, IO_Points::Lamps, 25, 37, 4, 1280, 64},
    {1, IO_Points::Meters, 1, 42, 8, 0, 4},
    {2, IO_Points::Meters, 1, 18, 8, 200, 4},
    {1, IO_Points::Switches, 80, 93, 4, 0, 32},
    {2, IO_Points::Switches, 45, 56, 4, 640, 32},
    {1, IO_Points::Pots, 50, 54, 8, 0, 4},
    {2, IO_Points::Pots, 20, 21, 8, 40, 4},
}};

// The step that holds the block among the card's outputs (or inputs); null
// when the block is outside the map.
constexpr const IO_Block_Step *Find_Block_Step(int16_t card, int16_t block, bool output)
{
    for (const IO_Block_Step &step : IO_Block_Map) {
        if (step.Card == card && Is_Output(step.Points) == output && block >= step.First_Block
            && block <= step.Last_Block)
            return &step;
    }
    return nullptr;
}
