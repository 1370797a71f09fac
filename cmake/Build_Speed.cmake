# What keeps a cold build short on a small machine, each part measured:
# precompiled headers, one of each kind built once and reused by every target
# of that kind; the compiler cache kept hitting with them; debug information
# split out of the objects, and a fast linker.

# The compiler cache. A precompiled header is hashed by its content, but by
# default ccache declines an object that uses one (its defines and time macros
# could differ) and a header newer than the compile start; these settings
# accept them (a precompiled header is rebuilt whenever a header in it
# changes, so nothing stale is taken). Depend mode takes the headers from the
# compiler's own dependency file instead of running the preprocessor once more
# on every miss.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_DEPEND=1 ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# A library's objects wait only for what they include (the generated moc
# headers), not for the libraries below it to be archived: the floors of the
# tree compile side by side.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Precompiled headers: the Qt, standard library and test headers that most
# sources of a kind include (none of the project's own, so that an edit of
# one rebuilds no header). Each kind's header is built by one target and
# reused by the others of its kind; GCC checks that the reuse is valid
# (-Winvalid-pch) and would say so, which the build's 0 warnings keep.
set(LNGSIM_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <memory> <optional>
  <vector> <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVariant>)
set(LNGSIM_PCH_WIDGETS ${LNGSIM_PCH_CORE}
  <QApplication> <QCloseEvent> <QComboBox> <QEvent> <QFont> <QFontMetricsF>
  <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QMouseEvent> <QPainter>
  <QPainterPath> <QPushButton> <QScreen> <QScrollBar> <QSlider> <QWidget>)
set(LNGSIM_PCH_TRENDS ${LNGSIM_PCH_WIDGETS} <qcustomplot.h>)
# The tests' without <QApplication> (X11's Display type, which it brings,
# is the name of a fixture; that file is compiled without the header).
set(LNGSIM_PCH_TESTS ${LNGSIM_PCH_WIDGETS})
list(REMOVE_ITEM LNGSIM_PCH_TESTS <QApplication>)
list(APPEND LNGSIM_PCH_TESTS
  <gtest/gtest.h> <QTest> <QTemporaryDir> <QElapsedTimer> <QRegularExpression>
  <QImage> <limits> "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h")
set(LNGSIM_PCH_TESTS_TRENDS ${LNGSIM_PCH_TESTS} <qcustomplot.h>)

# Qt Test defines the folders of each test program (for QFINDTESTDATA, which
# no test uses); they differ from program to program and would keep every one
# from the tests' shared header.
set(LNGSIM_PCH_TESTS_OPTIONS -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

# lngsim_precompile(target KIND): the target uses the precompiled header of
# KIND (CORE, WIDGETS, TRENDS, TESTS or TESTS_TRENDS); the first target of a
# kind builds it, but for CORE and WIDGETS, which libraries on every floor
# take: their headers are built by a library of their own that depends on
# nothing of the project, so that no floor waits for another's.
function(lngsim_precompile target kind)
  if(kind MATCHES "^TESTS")
    target_compile_options(${target} PRIVATE ${LNGSIM_PCH_TESTS_OPTIONS})
  endif()
  get_property(owner GLOBAL PROPERTY LNGSIM_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${LNGSIM_PCH_${kind}})
    set_property(GLOBAL PROPERTY LNGSIM_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

file(WRITE "${CMAKE_BINARY_DIR}/lngsim_pch.cpp" "// The precompiled headers' own source: empty.\n")
foreach(kind CORE WIDGETS)
  string(TOLOWER "lngsim_pch_${kind}" owner)
  add_library(${owner} STATIC EXCLUDE_FROM_ALL "${CMAKE_BINARY_DIR}/lngsim_pch.cpp")
  target_precompile_headers(${owner} PRIVATE ${LNGSIM_PCH_${kind}})
  set_property(GLOBAL PROPERTY LNGSIM_PCH_OWNER_${kind} ${owner})
endforeach()
target_link_libraries(lngsim_pch_core PRIVATE Qt6::Core)
target_link_libraries(lngsim_pch_widgets PRIVATE Qt6::Widgets)

# Debug information that does not slow the link: each object's goes to a .dwo
# file beside it, which the linker neither reads nor copies (gdb finds it
# there, through the index the linker writes). mold, else lld, links in a
# fraction of GNU ld's time.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" LNGSIM_LINKER_${linker})
    if(LNGSIM_LINKER_${linker})
      add_link_options(-fuse-ld=${linker})
      add_link_options($<$<CONFIG:RelWithDebInfo,Debug>:-Wl,--gdb-index>)
      break()
    endif()
  endforeach()
  add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-gsplit-dwarf>
    $<$<CONFIG:RelWithDebInfo,Debug>:-ggnu-pubnames>)
endif()
