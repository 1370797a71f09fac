#pragma once
// A test's hands on the real program, for the end-to-end tests that start
// lngsim as a subprocess. Only LNGSIM_TEST_DRIVER=1 in the environment turns
// it on; a user never meets it.
//
// The driver accepts the start-up window as soon as its Accept button shows
// (typing "Trainee" into empty name boxes when names are required) and,
// once the exercise has started (the overview page shown and the resets of
// its first load done), says "accepted" on standard output. It reads commands from standard input,
// one a line, and answers each with one line:
//
//   click W C [I]   clicks control C (element I) of window W as a mouse
//                   does; only a control that shows can be clicked
//                                                  -> "ok click W C I"
//   text W C [I]    the text of a label, button or box  -> "text <text>"
//                   (a line break as a backslash and n)
//   colour W C [I]  the colour it shows, &HBBGGRR as a decimal number: a
//                   shape's FillColor, a line's BorderColor, else its
//                   BackColor                        -> "colour <value>"
//   shows W C [I]   the colour it is drawn in on the screen, its picture's
//                   commonest colour, &HBBGGRR as a decimal number
//                                                  -> "shows <value>"
//   show W          loads window W by its registry name and shows it with its
//                   refresh running (the way in to a window nothing opens)
//                                                  -> "ok show W"
//   shown W         whether window W is loaded and shows -> "shown 1" / "shown 0"
//   close W         closes window W as its close box does  -> "ok close W"
//   row W C N       clicks row N of list C of window W as a mouse does
//                                                  -> "ok row W C N"
//   item W C TEXT   the first row of list C whose text holds TEXT, -1 for
//                   none                               -> "item <row>"
//   alarm N         this station's alarm N as the alarm window shows it
//                   (the model's word with the electrical and LNG alarms
//                   laid over it): 1 present, 2 not accepted, 4 accepted,
//                   8 critical                            -> "alarm <value>"
//   pen N           the newest sample of the trend plotter's pen N in per
//                   cent, -1 before the first          -> "pen <value>"
//   slide W C I V   moves slider C (element I) of window W to V as a drag
//                   that ends there; only a slider that shows
//                                                  -> "ok slide W C I <value>"
//   ends W C [I]    the end points of a line, in twips -> "ends X1 Y1 X2 Y2"
//   pump N          what a panel's pump symbol does when clicked: pump N's
//                   pop-up opens beside the panel on screen (no second pump,
//                   no standby button)             -> "ok pump N"
//   valve N         the same for valve N of the model -> "ok valve N"
//   lngvalve N      the same for LNG valve N, as an LNG panel opens it
//                   (LNG_Valve_Selected set)           -> "ok lngvalve N"
//   lng NAME [I]    element I of this station's copy of the LNG plant's
//                   LNG_Valve_State, LNG_Valve_Travel, Main_Line_Purge_Permissive,
//                   Header_Purge_Permissive, FG_Trip_Cause, Gas_Flame,
//                   Gas_Node_Pressure, Header_Purged, Header_Purge_Percent,
//                   Burner_Purged, Burner_Purge_Percent, LD_State,
//                   LD_LP_Trip, LD_HP_Trip, BOG_Auto, Vent_Fan_Running,
//                   Hood_Fan_Running, Gas_Vent_Alarm, Gas_Hood_Alarm,
//                   Gas_Vent_Trip, Gas_Hood_Trip, Gas_Vent_LEL or
//                   Gas_Hood_LEL, or FG_Trip,
//                   Main_Line_Purge_Permitted, Main_Line_Purge_Active,
//                   Main_Line_Purged or Main_Line_Purge_Percent
//                                                    -> "lng <value>"
//   quit            ends the program as Exit does   -> "bye"
//
// Anything else is answered "error ...". The end of standard input ends the
// program as "quit" does, so a test that dies leaves no station behind.
// W is a window's registry name (frm_intro_LNG, Menus_form, Menus_Instructor,
// Pump_Control ...), C a control's objectName.
class frm_intro_LNG;

// Starts the driver for the start-up window just shown.
void Start_Program_Driver(frm_intro_LNG *intro);
