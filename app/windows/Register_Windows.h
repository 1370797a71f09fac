#pragma once
// Every window library hands the framework's registry its windows; the
// framework then reaches them by name. Static libraries drop objects nothing
// refers to, so this is one explicit call rather than static initialisers.
// The program, the tests and the benchmarks all start from it.
void Register_All_Windows();
