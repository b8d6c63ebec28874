# Toolchain for 64-bit Windows: Debian's MinGW-w64 cross compilers and a Qt cross-built with them.
#
# Pass the cross-built Qt's prefix as EMK_MINGW_QT; moc, rcc and uic come from the host Qt in /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(EMK_MINGW_TRIPLET x86_64-w64-mingw32)
# The posix thread model: Qt's threads and std::thread need winpthreads.
set(CMAKE_C_COMPILER ${EMK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${EMK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${EMK_MINGW_TRIPLET}-windres)

set(EMK_MINGW_QT "" CACHE PATH "Prefix of the Qt cross-built for MinGW-w64")
# try_compile projects read this file again and need the same search root.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EMK_MINGW_QT)

set(CMAKE_FIND_ROOT_PATH /usr/${EMK_MINGW_TRIPLET} ${EMK_MINGW_QT})
if(EMK_MINGW_QT)
  list(APPEND CMAKE_PREFIX_PATH ${EMK_MINGW_QT})
endif()
# Host programs (moc, rcc, ninja) run here; headers, libraries and packages must be Windows ones.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
# Debian keeps the host Qt's CMake packages (Qt6HostInfo among them) in the multiarch folder.
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
