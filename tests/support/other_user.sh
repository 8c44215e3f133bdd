# Sourced by the tests that make folders of another user: that user's id, which is their group's too, as `kOtherUser` in
# other_users.h. No account has it, and it is not the overflow id, which a user namespace shows for every owner that it
# does not map and which then stands for the system.
other=65533
