# cmake -DFOLDER=<application folder> -DOUTPUT=<file.nsh> -P UninstallList.cmake
# Writes the uninstaller's list of what the installer puts into the installation folder, so that it
# removes those files and then only the folders that are left empty: a folder chosen with /D that
# held other files before keeps them.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
# Deepest folders first, so that each is empty when its turn comes.
list(SORT folders ORDER DESCENDING)
set(lines "")
foreach(file ${files})
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND lines "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder ${folders})
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND lines "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
