# Copies the library's list, names and record files from SOURCE into DESTINATION byte for byte
# (cmake -P script; the file names hold blanks, so they are globbed here, not on a command line).
file(GLOB files ${SOURCE}/*.txt ${SOURCE}/*.dat)
list(REMOVE_ITEM files ${SOURCE}/CMakeLists.txt)
file(COPY ${files} DESTINATION ${DESTINATION})
