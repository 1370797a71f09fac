#pragma once
// Below the circle: kept.
int Marks();
