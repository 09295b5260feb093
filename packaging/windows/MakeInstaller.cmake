# Packs the installer: installs the build into STAGE, writes the lists of what
# the installer puts down and what its uninstaller takes away again (the same
# files, so nothing of ours is left and nothing else is removed), and runs
# makensis on SCRIPT. The programs and DLLs go in without their symbols.
# cmake -DBUILD_DIR= -DSTAGE= -DSCRIPT= -DMAKENSIS= -DSTRIP= -DOUTPUT= -P
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE binaries ${STAGE}/*.exe ${STAGE}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install_lines)
set(uninstall_lines)
set(folders)
set(current_folder "-")
foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file ${file})
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current_folder)
        set(current_folder ${folder})
        if(folder STREQUAL "")
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
            # Each folder above it too, so that the uninstaller removes them all.
            while(NOT folder STREQUAL "")
                list(APPEND folders ${folder})
                get_filename_component(folder ${folder} DIRECTORY)
            endwhile()
        endif()
    endif()
    string(APPEND install_lines "File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Deepest first; a folder the user put files into stays with them.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder ${folder})
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()

get_filename_component(lists ${SCRIPT} DIRECTORY)
file(WRITE ${lists}/install-files.nsh ${install_lines})
file(WRITE ${lists}/uninstall-files.nsh ${uninstall_lines})
execute_process(COMMAND ${MAKENSIS} -V2 -NOCD "-DOUTFILE=${OUTPUT}" "-DLISTS=${lists}" ${SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
