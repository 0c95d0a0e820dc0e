# The portable core every host links, defined once for the native and the Windows build: the asset store and its
# serving rule, the portable rules and drivers, the configuration and the thread it is built on. The caller
# names its targets of nlohmann/json and of Brotli's decoder.
function(velkor_add_host_core json brotli_decoder)
  set(src ${PROJECT_SOURCE_DIR}/src)
  file(GLOB sources CONFIGURE_DEPENDS ${src}/assets/*.cpp ${src}/portable/*.cpp)
  add_library(velkor_host_core STATIC ${sources} ${src}/lib/app_config.cpp ${src}/lib/stack_thread.cpp)
  target_include_directories(velkor_host_core PUBLIC ${src})
  # The identity's version is the project's.
  target_compile_definitions(velkor_host_core PUBLIC VELKOR_VERSION="${PROJECT_VERSION}")
  target_link_libraries(velkor_host_core PUBLIC velkor_common ${json} ${brotli_decoder})
  velkor_warnings(velkor_host_core)
endfunction()
