# cmake -DFROM=dir -DPATTERN=glob -DTO=dir -P CopySeeds.cmake: copies the
# matching files of FROM into TO, each under its own name.
file(MAKE_DIRECTORY ${TO})
file(GLOB files LIST_DIRECTORIES false ${FROM}/${PATTERN})
if(NOT files)
  message(FATAL_ERROR "no seeds in ${FROM} matching ${PATTERN}")
endif()
file(COPY ${files} DESTINATION ${TO})
