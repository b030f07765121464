# Debian's default hardening for everything the project compiles, as dpkg-buildflags gives it,
# with immediate binding on top: checked libc calls, stack protection, read-only relocations.
# The checked calls need an optimised build; sanitizer builds keep their own instrumentation.
option(CALENDARIO_HARDENING "Compile and link with the distribution's hardening flags" ON)
if(CALENDARIO_HARDENING AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_options(-fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
