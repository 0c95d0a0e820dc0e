# A compile-time absolute path (into the checkout or the build) for the one source that reads it. That source
# is compiled on its own: the path stays out of the batched sources, which the compiler cache then finds in
# any clone.
function(velkor_path_definition source name path)
  set_source_files_properties(${source} PROPERTIES
    COMPILE_DEFINITIONS ${name}="${path}" SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
