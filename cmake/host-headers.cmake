# Boost, the header-only library the calculation uses, linked into a folder of its own for cross
# builds that must not see the rest of the host's /usr/include. Sets OTACKY_HOST_HEADERS.
function(otacky_link_host_headers folder)
    file(MAKE_DIRECTORY ${folder}/include)
    if(NOT EXISTS ${folder}/include/boost)
        file(CREATE_LINK /usr/include/boost ${folder}/include/boost SYMBOLIC)
    endif()
    set(OTACKY_HOST_HEADERS ${folder} PARENT_SCOPE)
endfunction()
