#pragma once
// Storage for the frames of timed sequences. A sequence starts and ends many
// times a match; its frame comes back to a free list of its size, so a frame
// of play does not touch the heap once every kind of sequence has run once.
#include <cstddef>

namespace platform {

void* TakeSequenceFrame(std::size_t size);
void GiveBackSequenceFrame(void* frame, std::size_t size);

}  // namespace platform
