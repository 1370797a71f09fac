#pragma once
// Shows the system's message boxes as real QMessageBox windows. main installs
// it once; tests keep their recording handler instead.
void Install_Ui_Message_Box();
