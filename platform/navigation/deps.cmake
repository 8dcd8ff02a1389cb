target_link_libraries(${target} PUBLIC patrol_platform_traffic)
