// The source of the targets that only make the precompiled headers (velmo_add_precompiled_headers
// in VelmoModules.cmake); it compiles to nothing.
