# Every include is spelled from an include root, or names a file beside the one that includes it:
# one that climbs out of its folder, however spelled, walks round the layers below, and is
# refused. Run with -DSOURCE=<the source tree> -P, or included with SOURCE set.
foreach(folder app base benchmarks convert drawing engine fuzz tests tools ui window)
  file(GLOB_RECURSE sources ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp
       ${SOURCE}/${folder}/*.h.in)
  foreach(source ${sources})
    file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\./")
    if(climbing)
      message(FATAL_ERROR "${source} includes from a folder above it: ${climbing}")
    endif()
  endforeach()
endforeach()
