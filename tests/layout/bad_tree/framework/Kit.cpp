// A kit file that reaches the station's windows and the alarms.
#include "AlarmTable.h"
#include "Host.h"
#include <QWidget>
