// A core file that reaches a window and a subsystem above it.
#include "Logic.h"
#include "AlarmTable.h"

#include <QWidget>
