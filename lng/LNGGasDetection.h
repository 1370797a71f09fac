#pragma once
// Gas detectors and extraction fans: alarm and trip flags from the four
// readings. Once a model step.
void Gas_Detection_Step();
