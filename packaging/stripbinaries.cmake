# Run by CPack on the staged package tree: strips the program as Debian's dh_strip does, which
# also drops the compiler's .comment and .note sections that CMake's plain strip keeps.
file(GLOB binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(binary IN LISTS binaries)
    execute_process(
        COMMAND "${CPACK_PLIX_STRIP}" --remove-section=.comment --remove-section=.note "${binary}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
