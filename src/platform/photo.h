#pragma once
// Photos of what the player made, kept for the grown-ups in the pictures folder.
#include <string>
#include <vector>

#include "platform/scene.h"

namespace fc::photo {

// A new PNG of these objects and everything under them (empty references are left out),
// framed on a plain background, nothing else of the scene in it. Its path; empty when it
// could not be written (the log says why).
std::string take(const std::vector<ObjectRef>& subjects);

}  // namespace fc::photo
