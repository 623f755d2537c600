# quillomar_mingw_runtime(VAR): the DLLs of the MinGW-w64 runtime that the
# compiler's programs link, as full paths, into VAR.
function(quillomar_mingw_runtime var)
  set(dlls "")
  foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll ${dll} REALPATH)
    if(NOT EXISTS ${dll})
      message(FATAL_ERROR "The compiler does not know where ${name} is")
    endif()
    list(APPEND dlls ${dll})
  endforeach()
  set(${var} ${dlls} PARENT_SCOPE)
endfunction()
