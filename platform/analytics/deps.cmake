# The remote-configuration client delivers on a callback thread of the ads SDK's
# kind, and the sink stamps events with the SDK clock.
target_link_libraries(patrol_platform_analytics PUBLIC patrol_platform_adsdk)
