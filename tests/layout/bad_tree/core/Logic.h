#pragma once
// A core header that keeps its floor.
#include <QString>
#include <cstdint>
